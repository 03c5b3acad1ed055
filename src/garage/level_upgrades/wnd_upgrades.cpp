/*
 * Sizes the window once at start and fills it on request with one button per part code, each named
 * after its code. The buttons stay under one parent object, and a later refresh finds them again
 * through it, so there is no second list to keep in step.
 */
#include "garage/level_upgrades/wnd_upgrades.h"

#include "garage/level_upgrades/level_upgrade_button.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "world/level/game_control.h"

namespace talvyn::level_upgrades {

namespace {
constexpr const char* kButtonPrefix = "btn_";
}  // namespace

void wndUpgrades::Start() {
  auto* canvas = object().GetComponentInParent<platform::Canvas>();
  if (!canvas) return;
  platform::Canvas& root = canvas->rootCanvas();
  // Fitted first, so that the height read below is the fitted one; 1000 canvas units then give a
  // window 900 high.
  root.FitToScreen();
  const float height = root.rectTransform().rect().height;
  platform::RectTransform::Of(object()).SetSizeWithCurrentAnchors(platform::RectTransform::Axis::kVertical,
                                                                  kHeightShare * height);
}

void wndUpgrades::SetupUpgradeButtons() {
  if (set) return;
  set = true;
  auto* level = world().Find<GameControl>(GameControl::kObjectName);
  if (!level || !UpgradeButtonsList) return;
  for (const std::string& code : level->upgrades) {
    platform::Object* instance = world().Instantiate(UpgradeButton::kTemplate, &UpgradeButtonsList->transform());
    auto* button = instance ? instance->GetComponent<UpgradeButton>() : nullptr;
    if (!button) continue;
    instance->SetName(kButtonPrefix + code);  // so that the button of a part can be told and tapped by name
    // Goes in before Init, which needs the code to find the part.
    button->upgrade_caption = code;
    button->Init();
  }
}

void wndUpgrades::RefreshStates() {
  if (!UpgradeButtonsList) return;
  for (platform::Transform* child : UpgradeButtonsList->transform().children()) {
    if (auto* button = child->object().GetComponent<UpgradeButton>()) button->CheckInstalled();
  }
}

}  // namespace talvyn::level_upgrades
