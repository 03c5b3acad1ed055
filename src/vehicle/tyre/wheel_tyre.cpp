// The wheel's tyre routines: forces of one step from its load and slip, and its ideal-slip tables.

#include <algorithm>
#include <cmath>

#include "platform/scene/world.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/tyre/tyre_curves.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kMaxSlipRatio = 1.5f;
constexpr float kMaxSlipAngle = 90;            // degrees
constexpr float kLongRelaxationFloor = 0.35f;  // m at a 0.02 s step
constexpr float kLatRelaxationFloor = 0.5f;    // m at a 0.02 s step
constexpr float kSmallestCombinedSlip = 0.0001f;

// Zero means "no stiffness-based length": RelaxationLength then falls back to the floor of the
// step.
float StiffnessLength(float BCD, float stiffness, bool pressureModel) {
  return pressureModel && stiffness > 0 ? BCD / stiffness : 0;
}

float FiniteOrZero(float value) { return std::isfinite(value) ? value : 0; }

bool IsRear(WheelPos pos) { return pos == WheelPos::REAR_LEFT || pos == WheelPos::REAR_RIGHT; }

}  // namespace

// Besides returning the force, this overwrites maxFy and relaxLong, so every call, table sweeps
// included, changes what the next step reads. The curve takes percent, hence the 100: a ratio of
// 0.08 is looked up at 8.
float Wheel::CalcLongitudinalForce(float Fz, float slipRatio) {
  const tyre::CurveShape shape = tyre::LongitudinalShape(b, Fz, m_gripMaterial * forwardGripFactor);
  maxFy = shape.D;
  relaxLong = StiffnessLength(shape.BCD, longitudinalTireStiffness, pressure != 0 && tirePressureEnabled);
  return tyre::Evaluate(shape, 100 * slipRatio);
}

float Wheel::CalcLateralForce(float Fz, float slipAngle, float inclination) {
  const tyre::CurveShape shape = tyre::LateralShape(a, Fz, inclination, m_gripMaterial * sidewaysGripFactor);
  maxFx = shape.D;
  relaxLat = StiffnessLength(shape.BCD, lateralTireStiffness, pressure != 0 && tirePressureEnabled);
  return tyre::Evaluate(shape, slipAngle) + tyre::LateralShift(a, Fz, inclination, absRoadVelo);
}

float Wheel::CalcAligningForce(float Fz, float slipAngle, float inclination) {
  const tyre::CurveShape shape = tyre::AligningShape(c, Fz, inclination, m_gripMaterial * sidewaysGripFactor);
  maxMz = shape.D;
  // An unloaded tyre has no contact patch to twist.
  if (Fz == 0) return 0;
  return tyre::Evaluate(shape, slipAngle) + tyre::AligningShift(c, Fz, inclination);
}

// Order matters here. The relaxation lengths use relaxLong and relaxLat from the last force
// evaluation, and the rear divisor uses the previous slipAngle, so both are read before this step
// replaces them. m_gripMaterial must be set before the curve calls, which all scale their peak by
// it.
glm::vec3 Wheel::CalcForces(float normal) {
  const float invStep = cardynamics ? cardynamics->invFixedTimeStepScalar : 1;
  const float rearFactor = cardynamics ? cardynamics->factor : 1;
  const bool forceFeedback = cardynamics && cardynamics->enableForceFeedback;
  const float dt = world().time().fixedDeltaTime;

  // Load.
  const tyre::LoadInCurves load = tyre::CurveLoad(normal);
  const float L = load.load;
  if (!slipRatio_hat.empty() && !slipAngle_hat.empty()) LookupIdealSlipRatioIdealSlipAngle(L);
  wheelTireVelo = angularVelocity * radiusLoaded;
  absRoadVelo = std::fabs(wheelRoadVelo);

  // Transient slip.
  B_ = tyre::RelaxationLength(relaxLong, kLongRelaxationFloor, invStep, velo);
  b_ = tyre::RelaxationLength(relaxLat, kLatRelaxationFloor, invStep, velo);
  const float V = std::max(absRoadVelo, dampAbsRoadVelo);
  // Explicit integration towards (tread speed − road speed) / V: 11 m/s against 10 m/s settles at
  // 0.1. The lag is B_ / V, so a short length at high speed would make the state overshoot; the
  // floor and the speed stretch in RelaxationLength counter that.
  deltaRatio1 = ((wheelTireVelo - wheelRoadVelo) - differentialSlipRatio * V) / B_;
  differentialSlipRatio += deltaRatio1 * dt;
  slipRatio = std::clamp(differentialSlipRatio, -kMaxSlipRatio, kMaxSlipRatio);
  const float f = tyre::RearSlipAngleDivisor(slipAngle, idealSlipAngle, rearFactor, IsRear(wheelPos));
  deltaAngle1 = (wheelRoadVeloLat - tanSlipAngle * V) / b_;
  tanSlipAngle += deltaAngle1 * dt;

  // Grip and slip angle.
  m_gripMaterial = load.scale * (gripMaterial + gripSlip + gripVelo) * gripPressure;
  slipAngle = std::clamp(-tyre::PseudoAtan(tanSlipAngle) * kDegreesPerRadian / f, -kMaxSlipAngle, kMaxSlipAngle);

  // Combined slip on the friction ellipse of the ideal values.
  longitudinalSlip = slipRatio / idealSlipRatio;
  lateralSlip = slipAngle / idealSlipAngle;
  // Slips of 0.6 and 0.8 of their ideals give s = 1, so both curves are read at their ideal slip
  // and contribute 0.6 and 0.8 of that force. The lower bound avoids 0 / 0 when the tyre does not
  // slip at all.
  const float s =
      std::max(std::sqrt(longitudinalSlip * longitudinalSlip + lateralSlip * lateralSlip), kSmallestCombinedSlip);
  // An unloaded tyre or an ideal slip of zero gives NaN or infinity on the way; the filter turns
  // that into no force before it can reach the body.
  Fx = FiniteOrZero(CalcLongitudinalForce(L, idealSlipRatio * s) * longitudinalSlip / s);
  Fy = FiniteOrZero(CalcLateralForce(L, idealSlipAngle * s, inclination) * lateralSlip / s);
  // The moment uses the wheel's own slipAngle, not the combined slip, and is computed only for
  // force feedback on wheels that steer.
  Mz = forceFeedback && maxSteeringAngle != 0 ? CalcAligningForce(L, slipAngle, inclination) : 0;
  return {Fx, Fy, Mz};
}

// The tables must have their size before the sweeps write into them. 40 entries reach 20 kN, the
// load where CurveLoad stops.
void Wheel::CalculateIdealSlipRatioIdealSlipAngle(int tablesize) {
  const auto n = static_cast<std::size_t>(std::max(tablesize, 0));
  slipRatio_hat.resize(n);
  slipAngle_hat.resize(n);
  constexpr int kSweepSteps = 400;
  for (int i = 0; i < tablesize; ++i)
    FindIdealSlipRatioIdealSlipAngle(0.5f * static_cast<float>(i + 1), i, kSweepSteps);
}

// Sweeps the curves at one load and keeps the slip of the highest positive force. The peak's place
// depends on grip, so the entries hold for the grip factors in force during the call. `iterations`
// must be positive; 400 gives steps of 0.01 in ratio and 0.1 degrees in angle.
void Wheel::FindIdealSlipRatioIdealSlipAngle(float load, int i, int iterations) {
  const auto entry = static_cast<std::size_t>(i);
  float best = 0;
  const float ratioStep = 4.0f / static_cast<float>(iterations);
  for (float ratio = -2; ratio < 2; ratio += ratioStep) {
    const float force = CalcLongitudinalForce(load, ratio);
    // The strict comparison keeps the first of equal peaks and is false for NaN, so a curve
    // without a positive force leaves the entry as it was.
    if (force > best) {
      best = force;
      slipRatio_hat[entry] = ratio;
    }
  }
  best = 0;
  const float angleStep = 40.0f / static_cast<float>(iterations);
  for (float angle = -20; angle < 20; angle += angleStep) {
    const float force = CalcLateralForce(load, angle, 0);
    if (force > best) {
      best = force;
      slipAngle_hat[entry] = angle;
    }
  }
}

void Wheel::LookupIdealSlipRatioIdealSlipAngle(float load) {
  idealSlipRatio = tyre::LookupIdeal(slipRatio_hat, load);
  idealSlipAngle = tyre::LookupIdeal(slipAngle_hat, load);
}

}  // namespace talvyn
