#pragma once
// An upgrade zone of a driving level: whatever enters it opens the level's upgrade window, whatever leaves
// it closes the window. Factory missions have no zones.

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {
class MessageSystem;
}

namespace talvyn::level_upgrades {

class wndUpgrades;

class UpgradesTrigger : public platform::Component {
 public:
  platform::Handle<wndUpgrades> ub;
  platform::Handle<MessageSystem> ms;
  bool FactoryMode = false;

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
};

// Types that the shop scenes' data refers to; they do nothing.
class UpgradesShop : public platform::Component {};
class UpgradeInShop : public platform::Component {
 public:
  std::string UgradeName, ENLabel, RULabel;
};

}  // namespace talvyn::level_upgrades
