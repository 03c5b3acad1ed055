/*
 * Ties a zone to the level's upgrade window: entering has the buttons built if they are not yet
 * there and then shows the window, while leaving just hides it, so the buttons last for the next
 * visit.
 */
#include "garage/level_upgrades/upgrades_trigger.h"

#include "core/ui/message_system.h"
#include "garage/level_upgrades/wnd_upgrades.h"
#include "platform/scene/world.h"

namespace talvyn::level_upgrades {

namespace {
constexpr const char* kMessagesObject = "MessageSystem";
constexpr const char* kFactoryModeKey = "FactoryMode";
}  // namespace

void UpgradesTrigger::Start() {
  FactoryMode = world().settings().GetBool(kFactoryModeKey, false);
  if (FactoryMode) world().Destroy(object());
  ms = world().Find<MessageSystem>(kMessagesObject);
  // Without the message window `ub` stays empty, and both trigger methods test for that.
  if (ms && ms->wndUpgrades) ub = ms->wndUpgrades->GetComponent<wndUpgrades>();
}

void UpgradesTrigger::OnTriggerEnter(platform::Collider&) {
  if (ub) ub->SetupUpgradeButtons();
  if (ms) ms->ShowHideUpgrades(true);
}

void UpgradesTrigger::OnTriggerExit(platform::Collider&) {
  if (ms) ms->ShowHideUpgrades(false);
}

}  // namespace talvyn::level_upgrades
