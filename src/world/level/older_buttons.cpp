/*
 * Handlers for the older on-screen buttons. The camera, light and steering buttons only set fields
 * on the car's controller or camera, which act on them elsewhere. The pause and restart buttons
 * work on the scene directly.
 */
#include "world/level/older_buttons.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/storage/settings_store.h"
#include "vehicle/camera/car_camera.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/controller/hand_gestures.h"
#include "world/level/driving_progress.h"
#include "world/level/game_control.h"

namespace talvyn {

namespace {

// Null both without a level controller and while it has no car, so callers need a single check.
platform::Object* LevelCar(platform::World& world) {
  auto* level = world.Find<GameControl>(GameControl::kObjectName);
  return level ? level->car.get() : nullptr;
}

AxisCarController* ControllerOf(const platform::Handle<platform::Transform>& car) {
  return car ? car->object().GetComponent<AxisCarController>() : nullptr;
}

}  // namespace

void CamSwitchButton::OnClick() {
  // The click that binds the car does not switch the view. If there is no car yet, the next click
  // tries again.
  if (!pcar) {
    SetPcar();
    return;
  }
  if (ac && ac->cam) ac->cam->NeedSwitchView = true;
}

void CamSwitchButton::SetPcar() {
  platform::Object* car = LevelCar(world());
  if (!car) return;
  pcar = &car->transform();
  ac = car->GetComponent<AxisCarController>();
}

void LightsButton::Start() {
  if (platform::Object* car = LevelCar(world())) pcar = &car->transform();
  // The hands option is read before the hands are looked up, because GestureHands takes it as an
  // argument.
  useHands = HandGesturesOn(world().settings());
  ha = GestureHands(useHands, ControllerOf(pcar));
}

void LightsButton::OnClick() {
  if (auto* controller = ControllerOf(pcar)) controller->NeedSwitchLight = true;
  ReachForLightSwitch(useHands, ha.get(), static_cast<float>(world().time().timeSinceLevelLoad));
}

// Stores the held state, so the release must arrive too; without it the steering side would stay
// pressed.
void SteerButton::OnPress(bool pressed) {
  if (!loaded || !ac) return;
  if (direction == -1) {
    ac->left_pressed = pressed;
  } else {
    ac->right_pressed = pressed;
  }
}

void PauseButton::OnClick() {
  if (MenuPanel) MenuPanel->SetActive(!MenuPanel->activeSelf());
}

void RefreshButton::OnClick() { FadeToScene(world(), world().sceneName()); }

}  // namespace talvyn
