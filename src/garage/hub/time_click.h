#pragma once
// The garage's day-time button: its label shows the sky's hour, and a tap moves the sky on by an hour, stores
// the hour for the next scene and switches the car's lights to match. Without a sky the button takes itself
// away.

#include "platform/scene/component.h"

namespace platform {
class Text;
}  // namespace platform

namespace talvyn {

class Sky;

class TimeClick : public platform::Component {
 public:
  platform::Text* txt = nullptr;  // the button's own label, when it has one
  Sky* sky = nullptr;

  void Start() override;
  void Update() override;
  void OnClick();
};

}  // namespace talvyn
