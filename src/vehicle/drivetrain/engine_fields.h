#pragma once
// The engine's fields of the drivetrain, with their code defaults. The car templates, the garage's parts, the
// dynamometer and the level write them; the drivetrain holds them as its base.

#include <glm/glm.hpp>

#include <algorithm>
#include <memory>
#include <vector>

namespace talvyn {

struct EngineFields {
  std::vector<glm::vec2> perfomance;  // torque curve: (rpm, N·m) in rising rpm
  float minRPM = 1000;                // idle; below it the starter and the idle throttle act
  float maxRPM = 6000;                // rev limit
  float startMaxRPM = 0;              // the template's top speed, kept at wake
  bool canStall = false;
  bool startEngine = false;  // starter held
  bool revLimiter = false;
  float revLimiterTime = 0.1f;  // s the throttle stays cut; 0 clamps the speed instead
  bool revLimiterTriggered = false, revLimiterReleased = false;
  float timer = 0;             // s since the limiter triggered
  float engineInertia = 0.3f;  // kg·m²
  float engineFrictionFactor = 0.25f;
  glm::vec3 engineOrientation{0, 0, 1};  // crankshaft axis for the reaction torque, in world axes
  float powerMultiplier = 1, externalMultiplier = 1;
  float torque = 0;            // N·m, gross, this step
  float netTorque = 0;         // N·m
  float netTorqueImpulse = 0;  // N·m·s
  float frictionTorque = 0;    // N·m
  float idlethrottle = 0;
  float idlethrottleMinRPMDown = 0;
  float idleNetTorque = 0;  // N·m; the starter's torque
  float startTorque = 0, startThrottle = 0;
  float nextStartImpulse = 0, duration = 0;  // s, game time
  float engineAngularVelo = 0;               // rad/s
  float rpm = 0;
  float angularVelo2RPM = 9.549296f;
  float RPM2angularVelo = 0.10471976f;
  float maxPowerEngineTorque = 0;  // N·m at 0.9 × maxRPM
  float maxNetTorque = 0, maxNetTorqueRPM = 0;
  float maxTorque = 0, maxTorqueRPM = 0;
  float torque_modifier = 1;
  bool electric = false;
  bool engine_broken = false;
  bool in_water = false;  // the intake is under water
  bool onDyno = false;
  float dynamometer_resistance = 0;
  bool limiter_sound = false;
  float limiter_sound_on_time = 0;  // s, game time
  // Turbo; boost in bar.
  float turboPressureMax = 0;                         // 0: no turbo
  float turbo_engine_capacity_for_3000rpm_start = 0;  // litres
  float EngineCapacity = 1.6f;                        // litres
  float ActualCapacity = 1.6f;                        // litres
  float newboost = 0;
  float boost = 0, actual_boost = 0;
  float turbo_start_rpm = 0, turbo_end_rpm = 0;
  // The fitted turbo part's (rpm, bar) curve, shared with the part so that its edits show; none: built-in.
  std::shared_ptr<std::vector<glm::vec2>> custom_turbo;
  float turbo_spool_speed = 2;  // 1/s
  float turbo_loss = 0;         // share of the boost lost
  bool blowOffPlay = false, boffsoundPlayed = false, hideBlowOff = false;
  // Injectors.
  float nozzle_limit = 0;  // flow of one injector
  int nozzle_count = 0;
  float nozzles_max_power = 0;  // metric hp
  // Fuel.
  bool fuel = true;
  float istantConsumption = 0;   // l/s
  float currentConsumption = 0;  // l/100 km
  float RPMAtSpeedInLastGear = 0, secondsToCover100Km = 0, lastGearRatio = 0;
  bool factoryMode = false;

  float fuelConsumptionAtCostantSpeed() const { return fuel_consumption_at_constant_speed_; }
  void set_fuelConsumptionAtCostantSpeed(float value) { fuel_consumption_at_constant_speed_ = std::max(value, 0.0f); }
  float fuelConsumptionSpeed() const { return fuel_consumption_speed_; }
  void set_fuelConsumptionSpeed(float value) { fuel_consumption_speed_ = std::max(value, 1.0f); }

 private:
  float fuel_consumption_at_constant_speed_ = 4.3f;  // l/100 km at the reference speed
  float fuel_consumption_speed_ = 130;               // km/h, the reference speed
};

}  // namespace talvyn
