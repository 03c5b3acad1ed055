/*
 * Pure functions that work out turbo boost for one step. A curve value comes from the built-in
 * knees or from a part's points, gear and accelerator turn it into a target, and the boost then
 * moves toward that target. Nothing is stored here: the caller passes in the previous target and
 * gets it back where no rule gives a new one.
 */
#include "vehicle/drivetrain/turbo.h"

#include <algorithm>

#include "vehicle/drivetrain/curve_lookup.h"

namespace talvyn {

namespace {
constexpr float kReferenceStartRpm = 3000;  // rpm
constexpr float kEndShareOfTop = 0.95f;     // the peak comes at this share of the top speed, reference engine
constexpr float kRampRpm = 1100;            // the boost starts this far below the start knee
constexpr float kNeutralShare = 0.05f;      // boost wanted in neutral with the accelerator down
}  // namespace

// `ActualCapacity` must not be 0. With a 2-litre reference, a 3-litre engine and 7000 maxRPM, the
// knees are 2000 and about 4433 rpm.
TurboKnees BuiltInTurboKnees(float turbo_engine_capacity_for_3000rpm_start, float ActualCapacity, float maxRPM) {
  return {turbo_engine_capacity_for_3000rpm_start * kReferenceStartRpm / ActualCapacity,
          turbo_engine_capacity_for_3000rpm_start * maxRPM / ActualCapacity * kEndShareOfTop};
}

float BuiltInBoost(float rpm, const TurboKnees& knees, float turboPressureMax, float previous) {
  const float start = knees.turbo_start_rpm, end = knees.turbo_end_rpm, peak = turboPressureMax;
  const float foot = start - kRampRpm;
  if (rpm < foot) return 0;
  if (rpm == foot) return previous;
  if (rpm <= start) return (rpm - foot) * 0.5f * peak / 1000;
  // Here rpm is above start and at most end, so the divisor is above 0.
  if (rpm <= end) return 0.5f * peak + (rpm - start) * 0.5f * peak / (end - start);
  // Past the peak the boost falls in a line that reaches 0 at twice `end`.
  return peak - (rpm - end) * peak / end;
}

float PartBoost(std::span<const glm::vec2> RPM_Pressure, float rpm, float previous) {
  return LookUpCurve(RPM_Pressure, rpm, AtPoints::kNothing).value_or(previous);
}

float TargetBoost(const TurboGearState& state, float curve_boost, float previous_target) {
  constexpr int kReverse = 0, kNeutral = 1;
  if (state.accelerating) return state.gear == kNeutral ? curve_boost * kNeutralShare : curve_boost;
  if (state.gear == kReverse) return -0.8f;
  if (state.gear >= 2) return -1;
  return previous_target;
}

bool WantsBlowOff(float newboost, float boost, bool hideBlowOff) {
  return newboost < 0 && boost > 0.5f && !hideBlowOff;
}

float SpoolBoost(float boost, float newboost, float turbo_spool_speed, float dt) {
  // The clamp makes a long step land on the target instead of overshooting: speed 4 with dt 0.1
  // closes 40 % of the gap, with dt 0.5 all of it.
  return boost + (newboost - boost) * std::clamp(turbo_spool_speed * dt, 0.0f, 1.0f);
}

}  // namespace talvyn
