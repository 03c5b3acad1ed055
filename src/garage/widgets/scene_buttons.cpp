/*
 * Carries out the clicks of the menu scenes' buttons. Start connects a component to the Button
 * beside it, and the click then reaches the subclass's OnClick, which loads a scene, stores a
 * choice, hides an object or moves a panel.
 */
#include "garage/widgets/scene_buttons.h"

#include <algorithm>

#include "core/ui/fader_ui.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets/button.h"

namespace talvyn {

namespace {
constexpr const char* kGarageScene = "garage";
constexpr const char* kPlayerCarKey = "PlayerCar";
}  // namespace

void SceneButton::Start() {
  auto* button = GetComponent<platform::Button>();
  if (!button) return;
  // The listener holds a handle rather than `this`, so a click after the component is gone does
  // nothing.
  button->onClick.AddListener([self = platform::Handle<SceneButton>(*this)] {
    if (self) self->OnClick();
  });
}

void BtnExit::OnClick() { world().device().Quit(); }

void SceneLoadButton::OnClick() { world().LoadScene(Scene()); }

void BtnLoadGarage::OnClick() {
  if (auto* fader = world().Find<FaderUI>(FaderUI::kObjectName)) fader->FadeOut(kGarageScene);
}

void SelectCarButton::OnClick() {
  // Stored before the scene change, so the choice is already in the settings when the menu loads.
  world().settings().SetString(kPlayerCarKey, setupCar);
  world().LoadScene(kOldMenuScene);
}

void ButtonHideObject::OnClick() {
  platform::Object& hidden = HideObject ? *HideObject : transform().root().object();
  hidden.SetActive(false);
}

float CarPanelScroll::Scrolled(float x, float delta, float min, float max) {
  float moved = x + delta;
  if (moved < min) moved = min;
  // Tested last, so max wins if the limits are crossed. With x 100, delta -300 and limits -150 to
  // 0, -200 becomes -150.
  if (moved > max) moved = max;
  return moved;
}

void CarPanelScroll::OnClick() {
  platform::log::Info("click");
  if (!CarPanel) return;
  platform::Transform& panel = CarPanel->transform();
  glm::vec3 at = panel.localPosition();
  at.x = Scrolled(at.x, deltaX, minX, maxX);
  panel.SetLocalPosition(at);
}

}  // namespace talvyn
