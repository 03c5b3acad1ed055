/*
 * Maps the mouse, two shift buttons, a starter button and a clutch axis onto the outputs of
 * GetInput. Each call reads the input state anew and keeps nothing from one call to the next.
 */
#include "vehicle/controller/mouse_car_controller.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/render_scene.h"
#include "platform/scene/world.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace talvyn {

namespace {

using platform::MouseButton;

// The screen's width in pixels, from the main camera's picture.
float ScreenWidth(platform::World& world) {
  const platform::Camera* camera = platform::RenderScene::Of(world).mainCamera();
  // Width 0 stands for no main camera; GetInput then steers straight ahead instead of dividing by
  // zero.
  return camera ? static_cast<float>(camera->pixelSize().x) : 0;
}

float Pressed(const platform::Input& input, MouseButton button) {
  return input.GetMouseButton(static_cast<int>(button)) ? 1 : 0;
}

}  // namespace

void MouseCarController::GetInput(float& throttleInput, float& brakeInput, float& steerInput, float& handbrakeInput,
                                  float& clutchInput, bool& startEngineInput, int& targetGear) {
  const platform::Input& input = world().input();
  throttleInput = Pressed(input, MouseButton::kLeft);
  brakeInput = Pressed(input, MouseButton::kRight);
  handbrakeInput = Pressed(input, MouseButton::kMiddle);
  const float width = ScreenWidth(world());
  // -1 at the left edge, 1 at the right.
  steerInput = width > 0 ? (input.mousePosition().x - width / 2) / width * 2 : 0;
  clutchInput = input.GetAxis(clutchAxis);
  startEngineInput = input.GetButtonDown(startEngineButton);
  // Counting starts from the gear the drivetrain is in now, so a press asks for one gear up or
  // down from it, and both presses in one frame cancel out. Without a drivetrain the caller's own
  // value is the start.
  targetGear = drivetrain ? drivetrain->gear : targetGear;
  if (input.GetButtonDown(shiftUpButton)) ++targetGear;
  if (input.GetButtonDown(shiftDownButton)) --targetGear;
}

}  // namespace talvyn
