#pragma once
// The level's upgrade window: 0.9 of the screen high, with one button per part code of the level, built at
// the first visit to an upgrade zone and kept for the rest of the level.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn::level_upgrades {

class wndUpgrades : public platform::Component {
 public:
  static constexpr float kHeightShare = 0.9f;  // of the root canvas's height

  platform::Handle<platform::Object> UpgradeButtonsList;  // the buttons' parent
  bool set = false;                                       // the buttons are built

  void Start() override;
  // One button per code of the level's list, in its order; only the first call builds them.
  void SetupUpgradeButtons();
  // Every button's state line again, after a change that may have taken another part off.
  void RefreshStates();
};

}  // namespace talvyn::level_upgrades
