#pragma once
// The engine's formulas: curve torque with turbo share, the injector cap, the friction model, the idle throttle
// and the torque scan. Each is a pure function of the figures it is given, so the drivetrain's step and the
// dynamometer read the same numbers.

#include <glm/glm.hpp>

#include <span>

namespace talvyn {

inline constexpr float kAngularVeloToRpm = 9.549296f;      // rpm per rad/s
inline constexpr float kRpmToAngularVelo = 0.10471976f;    // rad/s per rpm
inline constexpr float kRpmTorquePerMetricHp = 7021.324f;  // N·m × rpm in one metric horsepower
// Below this (rpm) an engine that is not electric has stalled.
inline constexpr float kStalledBelowRpm = 20;
// One injector of flow 1 feeds this many metric horsepower.
inline constexpr float kMetricHpPerNozzleFlow = 0.195f;

// Power in metric horsepower of a torque (N·m) at an engine speed (rpm).
float MetricHp(float torque, float rpm);

// Curve torque (N·m) at rpm, with the turbo's share while the boost (bar) is positive; 0 off the curve.
float CurveTorque(std::span<const glm::vec2> perfomance, float rpm, float actual_boost, float turbo_loss);

// Power cap of the injectors, in metric horsepower.
float NozzlesMaxPower(float nozzle_limit, int nozzle_count);

// The injector cap on a torque at the engine's current speed. Above the cap the power is held there with a
// random dip that grows with the excess; `dip_sample` is a uniform draw in 0..1 from the world's source.
float LimitTorqueByNozzles(float torque, float rpm, float nozzles_max_power, float dip_sample);

struct EngineFrictionFigures {
  float maxPowerEngineTorque = 0;  // N·m
  float engineFrictionFactor = 0.25f;
  float minRPM = 1000;
  float maxRPM = 6000;
};

// Friction torque (N·m) of the friction model, used at start-up only.
float EngineFrictionTorque(const EngineFrictionFigures& engine, float factor, float rpm);

// The least throttle, in steps of 0.0001, at which `torque` × throttle reaches `friction`; at most 1.
float IdleThrottleFor(float torque, float friction);

// The idle throttle floor of one step: falls from `idlethrottleMinRPMDown` at `minRPM` toward 0 at `minRPM` +
// 500, and is 0 above `minRPM` + 5 % of `maxRPM`.
float IdleThrottleFloor(float rpm, float minRPM, float maxRPM, float idlethrottleMinRPMDown);

struct TorqueScan {
  float maxNetTorque = 0, maxNetTorqueRPM = 0;  // N·m, rpm
  float maxTorque = 0, maxTorqueRPM = 0;        // N·m, rpm
};

// Scans minRPM..maxRPM in steps of 1 rpm and keeps the values of the last rpm at which the net torque (and,
// with `set_max`, the gross torque) still rises. `found` holds the previous results, kept where nothing rises.
template <class Torque, class Friction>
TorqueScan ScanTorque(float minRPM, float maxRPM, bool set_max, TorqueScan found, Torque torque, Friction friction) {
  if (minRPM >= maxRPM) return found;
  for (float r = minRPM; r + 1 < maxRPM; r += 1) {
    const float gross_here = torque(r), gross_next = torque(r + 1);
    if (gross_next - friction(r + 1) > gross_here - friction(r)) {
      found.maxNetTorque = gross_next - friction(r + 1);
      found.maxNetTorqueRPM = r + 1;
    }
    if (set_max && gross_next > gross_here) {
      found.maxTorque = gross_next;
      found.maxTorqueRPM = r + 1;
    }
  }
  return found;
}

// Engine speed (rpm) at a road speed (km/h) in the last gear; 0 at or below standstill.
float RpmAtSpeedInLastGear(float speed_kmh, float last_gear_ratio, float finalDriveRatio, float wheel_radius);

}  // namespace talvyn
