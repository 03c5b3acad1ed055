// The on-screen steering wheel: the finger's angle about the wheel's centre turns the picture, and the
// picture's angle steers the car while a finger holds it.

#include <algorithm>
#include <cmath>

#include "platform/scene/transform.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/parts/steering_wheel.h"
#include "world/hud/control.h"
#include "world/hud/control_event_handler.h"
#include "world/hud/hud_formulas.h"

namespace talvyn {

namespace {

// A drag this far off the picture (in picture sizes from its corner) no longer turns the wheel.
constexpr float kDragReach = 2;

}  // namespace

void ControlEventHandler::SetUpWheel() {
  rectT = rt;
  rectT->SetPivot({0.5f, 0.5f});
  maximumSteeringAngle = c->max_rule_angle;
  c->SetScreenSteering();
  const std::array<glm::vec3, 4> corners = rectT->GetWorldCorners();
  float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
  for (const glm::vec3& corner : corners) {
    left = std::min(left, corner.x);
    right = std::max(right, corner.x);
    bottom = std::min(bottom, corner.y);
    top = std::max(top, corner.y);
  }
  _rect = {left, top, right - left, top - bottom};
  centerPoint = {left + _rect.width / 2, bottom + _rect.height / 2};
}

float ControlEventHandler::ScaledFingerAngle(glm::vec2 finger) {
  a2 = hud::FingerAngle(centerPoint, finger);
  if (_rect.width == 0) return 0;
  return std::abs(a2 * maximumSteeringAngle * c->steering / _rect.width);
}

void ControlEventHandler::DragWheel(glm::vec2 finger) {
  glm::vec2 on_picture{0};
  if (image) GetPositionOnImage01(*image, finger, on_picture);
  if (std::abs(on_picture.x) >= kDragReach || std::abs(on_picture.y) >= kDragReach) return;
  const float e = ScaledFingerAngle(finger);
  if (finger.x > centerPoint.x) wheelAngle += e - wheelPrevAngle;
  if (finger.x < centerPoint.x) wheelAngle -= e - wheelPrevAngle;
  wheelAngle = std::clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
  wheelPrevAngle = e;
}

void ControlEventHandler::WheelFrame() {
  if (pressed) {
    if (c->ax && c->max_rule_angle != 0) c->ax->si = wheelAngle / c->max_rule_angle;
  } else {
    wheelAngle = c->GetRuleAngle();
  }
  // A positive angle turns the picture clockwise.
  transform().SetLocalEulerAngles({0, 0, -wheelAngle});
}

}  // namespace talvyn
