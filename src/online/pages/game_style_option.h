#pragma once
// One game style of the create-room page: green while it is the stored "gamestyle", white when it may be
// chosen, faint when the chosen map does not offer it.

#include "platform/scene/component.h"

namespace platform {
class Text;
}

namespace talvyn {

class OnlinePages;

class GameStyleOption : public platform::Component {
 public:
  static constexpr const char* kStyleKey = "gamestyle";

  void Awake() override;
  void OnEnable() override { UpdateColor(); }

  void UpdateColor();
  void OnClick();
  void SetEnabled(bool on) { enabled = on; }
  bool selected() const;

  bool enabled = true;
  int Value = 0;                    // the style number it stands for
  platform::Text* label = nullptr;  // its own text, found on waking when not set
  OnlinePages* pages = nullptr;     // told when the choice changes, so that the others recolour
};

}  // namespace talvyn
