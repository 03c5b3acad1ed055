#include "vehicle/parts/steering_wheel.h"

#include <algorithm>

#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/controller/axis_car_controller.h"

namespace talvyn {

namespace {
constexpr float kFollowAboutY = 0.95f;  // share of the way to the target in one frame
constexpr float kFollowAboutZ = 0.65f;  // the same for the touch wheel and the buttons

// An Euler angle read back in 0..360, as −180..180, so that a wheel turned left is a negative angle.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
}  // namespace

void SteeringWheel::Start() {
  myTransform = transform();
  const glm::vec3 angles = myTransform->localEulerAngles();
  v = Signed(rotateAroundY ? angles.y : angles.z);
}

float SteeringWheel::TurnAboutY(float current, float target) { return current + (target - current) * kFollowAboutY; }

float SteeringWheel::TurnAboutZ(float v, float target, float frameTime, bool tilt) {
  const float share = tilt ? std::clamp(frameTime, 0.0f, 1.0f) : kFollowAboutZ;
  return v + (target - v) * share;
}

void SteeringWheel::Update() {
  if (!ax || !myTransform) return;
  const float target = ax->steering * maxSteeringAngle;
  glm::vec3 angles = myTransform->localEulerAngles();
  if (rotateAroundY) {
    const float current = Signed(angles.y);
    angles.y = TurnAboutY(current, target);
    current_steering_angle = current;
  } else {
    const bool tilt = ax->steerMode == AxisCarController::SteerMode::smHyro;
    v = TurnAboutZ(v, target, world().time().deltaTime, tilt);
    angles.z = v;
    current_steering_angle = v;
  }
  myTransform->SetLocalEulerAngles(angles);
}

}  // namespace talvyn
