#pragma once
// The generic button of the menu scenes: it sends its command string to the scene's hub, the garage (object
// "garage") or else the mission menu (object "factory", or "Drift" in the drift garage). It sits beside a Button (or a
// Toggle) and listens to its clicks.

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {

class MenuDispatcher;

class MenuButton : public platform::Component {
 public:
  std::string command;

  void Start() override;
  void OnClick();

  // The hub the button sends to; null in a scene without one.
  MenuDispatcher* dispatcher() const;

 private:
  platform::Handle<platform::Component> garage_, factory_;
  platform::Handle<platform::Object> level_;  // "GameControl", kept for scenes that have no menu hub
};

}  // namespace talvyn
