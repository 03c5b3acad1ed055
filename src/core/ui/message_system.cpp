/*
 * Shows the message window and undoes it on closing. Both kinds of message store their scene and
 * action through Keep, then fill in the texts and refresh the layout. A modal one also turns off
 * its siblings on the canvas, and Hide looks at isModal to decide whether to turn them on again.
 * There is one slot for the scene and one for the action, so a new message replaces those of the
 * one before.
 */
#include "core/ui/message_system.h"

#include "core/ui/fader_ui.h"
#include "core/ui/hud_timing.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"
#include "platform/ui/layout/layout_group.h"
#include "platform/ui/layout/layout_pass.h"
#include "platform/ui/ui_system.h"

namespace talvyn {

namespace {
constexpr const char* kFactoryModeKey = "FactoryMode";
constexpr const char* kManInfoClicksKey = "ManInfoPanelClicked";
// The panel shows for counts 0 to 19. The count itself runs on to 30 and then stops, so later
// closings no longer write to the settings.
constexpr int kManInfoShownBelow = 20;  // closings
constexpr int kManInfoCountLimit = 30;  // closings
constexpr const char* kNotInFactoryMode = "NotInFactoryMode";
constexpr const char* kHudObject = "Control";

}  // namespace

// Read once; SetSiblingsShown relies on this copy, not on the setting.
void MessageSystem::Start() { FactoryMode = world().settings().GetBool(kFactoryModeKey, false); }

void MessageSystem::Keep(const std::string& scene, Action action) {
  optionalSceneLoad = scene;
  doLast = std::move(action);
}

void MessageSystem::ModalMessage(const std::string& caption, const std::string& text, const std::string& scene,
                                 Action action) {
  platform::log::Info("ModalMessage(caption={}, text ={})", caption, text);
  isModal = true;
  Keep(scene, std::move(action));
  SetSiblingsShown(false);
  ShowTexts(caption, text, true);
}

void MessageSystem::NonModalMessage(const std::string& caption, const std::string& text, const std::string& scene,
                                    Action action) {
  isModal = false;
  Keep(scene, std::move(action));
  ShowTexts(caption, text, false);
}

void MessageSystem::ShowTexts(const std::string& caption, const std::string& text, bool with_buttons) {
  if (Caption) Caption->SetText(caption);
  if (Message) Message->SetText(text);
  platform::SetActiveIfAny(background, true);
  platform::SetActiveIfAny(buttonArea, with_buttons);
  // Comes last because the layout has to measure the new texts and take in whether the button row
  // is shown.
  RefreshLayout();
}

// The window is down and the siblings are back before the action runs, and the action runs before
// the fade starts. An empty scene name means staying in this scene.
void MessageSystem::Hide() {
  platform::SetActiveIfAny(background, false);
  if (isModal) SetSiblingsShown(true);
  if (doLast) doLast();
  if (optionalSceneLoad.empty()) return;
  if (auto* fader = world().Find<FaderUI>(FaderUI::kObjectName)) fader->FadeOut(optionalSceneLoad);
}

// Hiding takes every sibling; showing again leaves out, in factory mode, those that never show there.
void MessageSystem::SetSiblingsShown(bool shown) {
  platform::Transform* parent = transform().parent();
  if (!parent) return;
  for (platform::Transform* child : parent->children()) {
    platform::Object& sibling = child->object();
    // The window must not switch itself off with the rest. It is told apart by name, so siblings
    // need names that differ from its own.
    if (sibling.name() == object().name()) continue;
    if (shown && FactoryMode && sibling.name().find(kNotInFactoryMode) != std::string::npos) continue;
    sibling.SetActive(shown);
    // Only the HUD, and only when shown again, goes on to the next step; it is already active when
    // it takes its times.
    if (!shown || sibling.name() != kHudObject) continue;
    if (auto* hud = sibling.GetComponent<HudTiming>()) hud->UpdateElementsLoadTime();
  }
}

void MessageSystem::RefreshLayout() {
  platform::UiSystem::Of(world()).UpdateLayout();
  if (!verticalLayoutGroup) return;
  platform::RunLayout(verticalLayoutGroup->object());
  verticalLayoutGroup->SetEnabled(false);
  verticalLayoutGroup->SetEnabled(true);
}

void MessageSystem::ShowHideUpgrades(bool shown) { platform::SetActiveIfAny(wndUpgrades, shown); }

void MessageSystem::ShowManInfoPanel() {
  platform::SetActiveIfAny(manControlInfoArea, world().settings().GetInt(kManInfoClicksKey, 0) < kManInfoShownBelow);
}

void MessageSystem::ManInfoPanelClick() {
  platform::SettingsStore& settings = world().settings();
  const int clicks = settings.GetInt(kManInfoClicksKey, 0);
  if (clicks < kManInfoCountLimit) settings.SetInt(kManInfoClicksKey, clicks + 1);
  platform::SetActiveIfAny(manControlInfoArea, false);
}

}  // namespace talvyn
