/*
 * Decides which axles are driven and computes the speeds, inertia and locking impulse passed
 * between the differential and its wheels; it keeps no state, so callers supply all figures.
 */
#include "vehicle/drivetrain/differential.h"

#include <algorithm>
#include <cmath>

#include "vehicle/drivetrain/engine_formulas.h"

namespace talvyn {

bool AxleDriven(Transmissions transmission, int axle_index, bool flagged_powered) {
  constexpr int kFront = 0;
  switch (transmission) {
    case Transmissions::RWD:
      return axle_index != kFront;
    case Transmissions::FWD:
      return axle_index == kFront;
    case Transmissions::AWD:
      return true;
    case Transmissions::XWD:
      return flagged_powered;
  }
  return false;
}

bool MarksAxlePowered(Transmissions transmission, int axle_index) {
  constexpr int kFront = 0;
  if (transmission == Transmissions::XWD) return false;
  return !(transmission == Transmissions::FWD && axle_index == kFront);
}

float DrivetrainFraction(int driven_wheels) { return 1.0f / static_cast<float>(driven_wheels); }

// Positive for a wheel slower than the mean: mean 20, wheel 18, coefficient 80 and dt 0.02 give
// 3.2 N·m·s.
float LockingTorqueImpulse(float mean_speed, float wheel_speed, float differentialLockCoefficient, float dt) {
  return (mean_speed - wheel_speed) * differentialLockCoefficient * dt;
}

// Inertia grows with the square of the ratio: 0.02 kg·m² at ratio 10, half share, closed clutch
// gives 1 kg·m².
float WheelDrivetrainInertia(float drivetrain_inertia, float ratio, float drivetrainFraction, float clutch_position) {
  return drivetrain_inertia * ratio * ratio * drivetrainFraction * clutch_position;
}

// The absolute ratio keeps the cap positive in reverse; a zero ratio gives infinity, which caps
// nothing.
float LimitedWheelSpeed(float maxRPM, float ratio) { return maxRPM / (std::fabs(ratio) * kAngularVeloToRpm); }

float RevLimitedWheelSpeed(float angularVelocity, float maxRPM, float ratio) {
  return std::min(angularVelocity, LimitedWheelSpeed(maxRPM, ratio));
}

float NextDifferentialSpeed(float differentialSpeed, float wheelImpulse, float clutchDragImpulse, float ratio,
                            float total_inertia) {
  const float next = differentialSpeed + (wheelImpulse + clutchDragImpulse * ratio) / total_inertia;
  return std::isnan(next) ? 0.0f : next;
}

}  // namespace talvyn
