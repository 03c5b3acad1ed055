#include "vehicle/drivetrain/clutch.h"

#include <algorithm>

#include "platform/math/rounding.h"

namespace talvyn {

float Clutch::GetDragImpulse(float engine_speed, float drive_speed, float engineInertia, float totalRotationalInertia,
                             float ratio, float wheelImpulse, float engineTorqueImpulse, float dt) {
  // The drivetrain's inertia as the crankshaft feels it through the gears.
  const float reflected = totalRotationalInertia / (ratio * ratio);
  const float delta = engine_speed - drive_speed;
  const float equalising =
      (reflected * engineTorqueImpulse + delta * reflected * engineInertia - (wheelImpulse / ratio) * engineInertia) /
      (reflected + engineInertia);
  const float limit = clutch_position * maxTorque * dt;
  speedDiff = delta;
  impulseLimit = limit;
  return std::clamp(equalising, -limit, limit);
}

float ClutchCapacity(float maxNetTorque, float powerMultiplier) {
  constexpr float kCapacityPerNetTorque = 5;
  return platform::RoundHalfEven(maxNetTorque * kCapacityPerNetTorque) * powerMultiplier;
}

ClutchEngagement EngageClutchRate(float rpm, float maxRPM, float clutchDragImpulse, float netTorqueImpulse,
                                  float netTorque, float fixed_dt) {
  constexpr float kHighRevsEngageSeconds = 0.1f;
  constexpr float kSlowestEngageSeconds = 1;
  if (rpm >= 0.5f * maxRPM) return {kHighRevsEngageSeconds, 1};
  // Before the engine has turned (no impulse on either side) there is nothing to compare: close at the
  // slowest rate rather than divide zero by zero and poison the clutch with not-a-number.
  const float share =
      clutchDragImpulse == 0 && netTorqueImpulse == 0 ? kSlowestEngageSeconds : clutchDragImpulse / netTorqueImpulse;
  ClutchEngagement engagement;
  engagement.clutchEngageSpeed = std::clamp(share, 2 * fixed_dt, kSlowestEngageSeconds);
  engagement.direction = clutchDragImpulse >= netTorqueImpulse && netTorque >= 1 ? -1.0f : 1.0f;
  return engagement;
}

float StepClutchPosition(float position, const ClutchEngagement& engagement, float dt) {
  return std::clamp(position + engagement.direction * dt / engagement.clutchEngageSpeed, 0.0f, 1.0f);
}

}  // namespace talvyn
