#include "vehicle/drivetrain/engine_formulas.h"

#include <algorithm>
#include <cmath>

#include "vehicle/drivetrain/curve_lookup.h"

namespace talvyn {

float MetricHp(float torque, float rpm) { return torque * rpm / kRpmTorquePerMetricHp; }

float CurveTorque(std::span<const glm::vec2> perfomance, float rpm, float actual_boost, float turbo_loss) {
  // An engine sitting exactly at one of the curve's points keeps that point's torque.
  const std::optional<float> curve = LookUpCurve(perfomance, rpm, AtPoints::kPointValue);
  if (!curve) return 0;
  float torque = *curve;
  if (actual_boost > 0) torque += torque * (actual_boost - actual_boost * turbo_loss);
  return torque;
}

float NozzlesMaxPower(float nozzle_limit, int nozzle_count) {
  return nozzle_limit * static_cast<float>(nozzle_count) * kMetricHpPerNozzleFlow;
}

float LimitTorqueByNozzles(float torque, float rpm, float nozzles_max_power, float dip_sample) {
  const float power = MetricHp(torque, rpm);
  if (power <= nozzles_max_power) return torque;
  const float lowest = 1 - 0.1f * power / (nozzles_max_power - 1.05f);
  const float k = lowest + dip_sample * (1 - lowest);
  return k * kRpmTorquePerMetricHp * nozzles_max_power / rpm;
}

float EngineFrictionTorque(const EngineFrictionFigures& engine, float factor, float rpm) {
  const float share = rpm < engine.minRPM ? 1 - 0.9f * rpm / engine.minRPM : 0.1f;
  return engine.maxPowerEngineTorque * factor * engine.engineFrictionFactor *
         (share + (1 - share) * rpm / engine.maxRPM);
}

float IdleThrottleFor(float torque, float friction) {
  constexpr float kStep = 0.0001f;
  float throttle = 0;
  while (throttle < 1 && torque * throttle < friction) throttle += kStep;
  return throttle;
}

float IdleThrottleFloor(float rpm, float minRPM, float maxRPM, float idlethrottleMinRPMDown) {
  constexpr float kFadeRpm = 500;             // the floor would reach 0 this far above idle
  constexpr float kPerRpm = 0.002f;           // 1 / kFadeRpm
  constexpr float kActiveShareOfTop = 0.05f;  // the floor acts up to idle plus this share of the top speed
  if (rpm > minRPM + kActiveShareOfTop * maxRPM) return 0;
  return (minRPM + kFadeRpm - std::max(rpm, minRPM)) * kPerRpm * idlethrottleMinRPMDown;
}

float RpmAtSpeedInLastGear(float speed_kmh, float last_gear_ratio, float finalDriveRatio, float wheel_radius) {
  constexpr float kKmhPerRpmMetre = 0.1885f;  // km/h per rpm of a wheel 1 m across (π × 60 / 1000)
  if (speed_kmh <= 0) return 0;
  return speed_kmh * std::fabs(last_gear_ratio) * finalDriveRatio / (2 * wheel_radius * kKmhPerRpmMetre);
}

}  // namespace talvyn
