#pragma once
// The route map scene's controller: when the scene starts, its interface slides out and back in, and the first
// page shows at the turn.

#include "core/ui/page_switch.h"
#include "platform/scene/component.h"

namespace talvyn {

class MapScene : public platform::Component, public PageSwitchSource {
 public:
  ModeSwitch mode;

  const ModeSwitch& modeSwitch() const override { return mode; }
  void Start() override;
  void Update() override;

 private:
  void ShowFirstPage();
};

}  // namespace talvyn
