#pragma once
// The turbo: the built-in boost curve, the target boost of a step and the spool toward it. Boost is in bar.

#include <glm/glm.hpp>

#include <span>

namespace talvyn {

struct TurboKnees {
  float turbo_start_rpm = 0;  // rpm at which the boost reaches half of its peak
  float turbo_end_rpm = 0;    // rpm of the peak
};

// An engine of `turbo_engine_capacity_for_3000rpm_start` litres starts its boost at 3000 rpm; a bigger one
// earlier, a smaller one later.
TurboKnees BuiltInTurboKnees(float turbo_engine_capacity_for_3000rpm_start, float ActualCapacity, float maxRPM);

// Target boost of the built-in curve at rpm; `previous` is kept exactly at the ramp's foot.
float BuiltInBoost(float rpm, const TurboKnees& knees, float turboPressureMax, float previous);

// Target boost of a part's (rpm, bar) curve at rpm, read strictly between its points; `previous` is kept off
// the curve and exactly at a point's rpm.
float PartBoost(std::span<const glm::vec2> RPM_Pressure, float rpm, float previous);

// The gear indices that matter to the turbo when the accelerator is up.
struct TurboGearState {
  int gear = 1;
  bool accelerating = false;  // accelerator down, or on the dynamometer
};

// Target boost once the accelerator has been judged: in neutral (index 1) only 5 % of the curve while
// accelerating; with the accelerator up the valve dumps to −0.8 in index 0 and −1 from index 2 up.
float TargetBoost(const TurboGearState& state, float curve_boost, float previous_target);

// A blow-off sound is asked for when the target falls below 0 while the boost is above half a bar.
bool WantsBlowOff(float newboost, float boost, bool hideBlowOff);

// The boost after one step of `dt` seconds, approaching the target at `turbo_spool_speed` per second.
float SpoolBoost(float boost, float newboost, float turbo_spool_speed, float dt);

}  // namespace talvyn
