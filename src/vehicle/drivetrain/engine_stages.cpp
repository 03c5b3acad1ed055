/*
 * Works out an engine's start-up figures and then carries the shared EngineFields through a
 * physics step. At start-up CalcValues has to come first, because its rated torque scales the
 * friction that CalcIdleThrottle and CalcengineMaxTorque subtract. RunEngineStep takes fuel,
 * boost, torque and starter to a net torque impulse, then bounds the angular speed and derives rpm
 * from it. IntegrateEngineSpeed, which turns that impulse into a change of speed, is left to the
 * caller, as are UpdateIdleThrottle and UpdateRevLimiterTiming.
 */
#include "vehicle/drivetrain/engine_stages.h"

#include <cmath>

#include "platform/log/log.h"
#include "vehicle/drivetrain/engine_formulas.h"
#include "vehicle/drivetrain/turbo.h"

namespace talvyn {

namespace {
constexpr float kStepFrictionTorque = 10;  // N·m, the constant friction of the running engine
constexpr float kStartRpmShareOfIdle = 1.5f;
constexpr float kStarterPulseSeconds = 0.1f;
constexpr float kStarterPauseSeconds = 0.2f;
constexpr float kLimiterSoundBandRpm = 300;  // the limiter sounds this close to the top speed
constexpr float kFreeRevDecay = -1100;       // neutral without throttle: decay per friction factor

EngineFrictionFigures FrictionFigures(const EngineFields& engine) {
  return {engine.maxPowerEngineTorque, engine.engineFrictionFactor, engine.minRPM, engine.maxRPM};
}
}  // namespace

// The curve is read at at_rpm with the boost of the moment, while the injector cap weighs the
// power at engine.rpm. torque_modifier comes after the cap, so a modifier of 1.2 gives 120 N·m
// where the cap holds 100.
float CalcEngineTorque(const EngineFields& engine, float at_rpm, float dip_sample) {
  const float curve = CurveTorque(engine.perfomance, at_rpm, engine.actual_boost, engine.turbo_loss);
  return LimitTorqueByNozzles(curve, engine.rpm, engine.nozzles_max_power, dip_sample) * engine.torque_modifier;
}

float CalcEngineFrictionTorque(const EngineFields& engine, float factor, float at_rpm) {
  return EngineFrictionTorque(FrictionFigures(engine), factor, at_rpm);
}

float GetMaxRPM(const EngineFields& engine) { return engine.perfomance.empty() ? 0 : engine.perfomance.back().x; }

void CalcengineMaxTorque(EngineFields& engine, float powerMultiplier, bool setMax) {
  const TorqueScan found{engine.maxNetTorque, engine.maxNetTorqueRPM, engine.maxTorque, engine.maxTorqueRPM};
  // A dip sample of 1 takes the random dip out of the injector cap, so equal fields give equal
  // scan results.
  const TorqueScan scan = ScanTorque(
      engine.minRPM, engine.maxRPM, setMax, found, [&](float r) { return CalcEngineTorque(engine, r, 1); },
      [&](float r) { return CalcEngineFrictionTorque(engine, powerMultiplier, r); });
  engine.maxNetTorque = scan.maxNetTorque;
  engine.maxNetTorqueRPM = scan.maxNetTorqueRPM;
  engine.maxTorque = scan.maxTorque;
  engine.maxTorqueRPM = scan.maxTorqueRPM;
}

// With 100 N·m both rated and at idle, factors of 1 and 0.25, and a range of 1000 to 6000 rpm,
// friction at idle is 100 × 0.25 × 0.25 = 6.25 N·m. The starter's torque is then 93.75 N·m and the
// idle throttle about 0.0625.
void CalcIdleThrottle(EngineFields& engine) {
  const float friction = CalcEngineFrictionTorque(engine, engine.powerMultiplier, engine.minRPM);
  const float curve = CalcEngineTorque(engine, engine.minRPM, 1);
  engine.idleNetTorque = curve - friction;
  engine.idlethrottle = 0;
  if (friction <= 0) {
    engine.idlethrottleMinRPMDown = 0;
    return;
  }
  // UpdateIdleThrottle overwrites idlethrottle, so the second field keeps the full value from
  // which it scales the floor.
  engine.idlethrottle = engine.idlethrottleMinRPMDown = IdleThrottleFor(curve, friction);
}

void CalcValues(EngineFields& engine) {
  constexpr float kRatedShareOfTop = 0.9f;
  engine.maxPowerEngineTorque = CalcEngineTorque(engine, kRatedShareOfTop * engine.maxRPM, 1);
}

void StartEngine(EngineFields& engine) {
  // An idle of 1000 rpm starts the engine at 1500 rpm, about 157 rad/s.
  engine.engineAngularVelo = engine.minRPM * engine.RPM2angularVelo * kStartRpmShareOfIdle;
  if (std::isnan(engine.engineAngularVelo)) platform::log::Warning("engineAngularVelo is Nan!");
  engine.rpm = engine.engineAngularVelo * engine.angularVelo2RPM;
}

// Needs a filled curve, since GetMaxRPM returns 0 for an empty one. A curve ending at 6500 rpm
// gives 6450 here and 6500 in SetMaxPRMFromPerfomance.
void SetMaxRPMFromPerfomance(EngineFields& engine) {
  constexpr float kBelowLastPointRpm = 50;
  engine.maxRPM = GetMaxRPM(engine) - kBelowLastPointRpm;
}

void SetMaxPRMFromPerfomance(EngineFields& engine) {
  engine.maxRPM = GetMaxRPM(engine);
  platform::log::Info("dt.SetMaxPRMFromPerfomance");
}

void UpdateIdleThrottle(EngineFields& engine) {
  // With idle at 1000 and the top at 6000 rpm the floor acts up to 1300 rpm; at 1200 rpm it is 300
  // × 0.002 = 0.6 of the stored idle throttle.
  engine.idlethrottle = IdleThrottleFloor(engine.rpm, engine.minRPM, engine.maxRPM, engine.idlethrottleMinRPMDown);
}

void UpdateFuel(EngineFields& engine, const EngineStepInputs& in) {
  engine.fuel = true;
  // A car without a tank keeps running, and its consumption figures stay as they were.
  if (!in.tanks_have_fuel) return;
  constexpr float kLeastCountedKmh = 50;
  if (engine.RPMAtSpeedInLastGear != 0) {
    // Slower than 50 km/h counts as 50, so an engine revving at standstill still burns fuel.
    const float speed_share = std::max(in.velo * 3.6f, kLeastCountedKmh) / engine.fuelConsumptionSpeed();
    engine.istantConsumption = speed_share * speed_share * engine.rpm * in.throttle *
                               engine.fuelConsumptionAtCostantSpeed() /
                               (engine.RPMAtSpeedInLastGear * engine.secondsToCover100Km);
  }
  constexpr float kMetresPer100Km = 100000;
  // Dividing by a speed near 0 would blow the figure up, hence the 1 m/s limit. At 20 m/s, 0.002
  // l/s makes 10 l/100 km.
  engine.currentConsumption = in.velo > 1 ? engine.istantConsumption / in.velo * kMetresPer100Km : 0;
  engine.fuel = *in.tanks_have_fuel;
}

void CalcBoostPressure(EngineFields& engine) {
  if (engine.custom_turbo) {
    engine.newboost = PartBoost(*engine.custom_turbo, engine.rpm, engine.newboost);
    engine.actual_boost = engine.newboost;  // the spool of the step sets it again
    return;
  }
  const TurboKnees knees =
      BuiltInTurboKnees(engine.turbo_engine_capacity_for_3000rpm_start, engine.ActualCapacity, engine.maxRPM);
  engine.turbo_start_rpm = knees.turbo_start_rpm;
  engine.turbo_end_rpm = knees.turbo_end_rpm;
  engine.newboost = BuiltInBoost(engine.rpm, knees, engine.turboPressureMax, engine.newboost);
}

void CalcBoost(EngineFields& engine, const EngineStepInputs& in) {
  const bool accelerating = in.accelerating || engine.onDyno;
  if (accelerating) CalcBoostPressure(engine);
  engine.newboost = TargetBoost({in.gear, accelerating}, engine.newboost, engine.newboost);
  // Has to run before the spool below, as it compares the new target with the boost of the
  // previous step.
  if (WantsBlowOff(engine.newboost, engine.boost, engine.hideBlowOff)) {
    engine.blowOffPlay = true;
    engine.boffsoundPlayed = false;
  }
  engine.boost = SpoolBoost(engine.boost, engine.newboost, engine.turbo_spool_speed, in.dt);
  engine.actual_boost = engine.boost;
}

// Uses up the startThrottle left by the previous step and clears it together with startTorque;
// UpdateStarter must therefore run afterwards, or its values would be lost.
void UpdateTorque(EngineFields& engine, const EngineStepInputs& in) {
  const float curve = CalcEngineTorque(engine, engine.rpm, in.dip_sample);
  engine.torque = curve * (in.throttle + engine.startThrottle) * (engine.fuel ? 1.0f : 0.0f);
  engine.startTorque = 0;
  engine.startThrottle = 0;
  engine.frictionTorque = kStepFrictionTorque;
  engine.netTorque = engine.torque - kStepFrictionTorque;
  // A stalled engine gets neither drive nor friction here, so just the starter's torque can turn
  // it. An electric one pulls from standstill.
  if (engine.rpm < kStalledBelowRpm && !engine.electric) engine.netTorque = 0;
}

void UpdateStarter(EngineFields& engine, const EngineStepInputs& in) {
  const bool below_idle = engine.rpm < engine.minRPM;
  // Below idle the engine draws on a throttle of its own, used by the next step's torque.
  if (below_idle) engine.startThrottle = 1 - engine.rpm / engine.minRPM;
  // LimitEngineSpeed lifts this back to idle later in the step unless canStall is set.
  if (engine.in_water) engine.engineAngularVelo = 0;
  if (!engine.startEngine || !below_idle) {
    engine.duration = 0;
    return;
  }
  if (in.now <= engine.nextStartImpulse) {
    engine.duration = 0;  // between pulses
    return;
  }
  // The step in which the pulse's time runs out still cranks; it only schedules the pause.
  if (engine.duration == 0) engine.duration = in.now + kStarterPulseSeconds;
  if (in.now > engine.duration) engine.nextStartImpulse = in.now + kStarterPauseSeconds;
  engine.startThrottle = 1;
  engine.startTorque = engine.fuel ? engine.idleNetTorque : 0;
}

void LimitEngineSpeed(EngineFields& engine, const EngineStepInputs& in) {
  const float top = engine.maxRPM * engine.RPM2angularVelo;
  const float idle = engine.minRPM * engine.RPM2angularVelo;
  // At the top speed a limiter with zero cut time clamps at once; otherwise the speed is left
  // alone and a flag is raised, which UpdateRevLimiterTiming clears again if the car has no
  // limiter.
  if (engine.engineAngularVelo >= top) {
    if (!in.changingGear) {
      if (!engine.limiter_sound) engine.limiter_sound_on_time = in.now;
      engine.limiter_sound = true;
    }
    if (engine.revLimiterTime == 0 && engine.revLimiter) {
      engine.engineAngularVelo = top;
    } else {
      engine.revLimiterTriggered = true;
    }
  } else if (engine.engineAngularVelo <= idle && !engine.canStall) {
    engine.engineAngularVelo = idle;
  } else if (engine.engineAngularVelo < 0) {
    engine.engineAngularVelo = 0;
  }
  // rpm still holds the value from before this step's update. The sound starts at the top speed
  // but stops 300 rpm lower, so it does not flicker around the limit.
  if (engine.rpm <= engine.maxRPM - kLimiterSoundBandRpm) engine.limiter_sound = false;
  engine.rpm = engine.engineAngularVelo * engine.angularVelo2RPM;
}

void IntegrateEngineSpeed(EngineFields& engine, const EngineStepInputs& in, float clutchDragImpulse) {
  const float inertia = engine.engineInertia * engine.powerMultiplier * engine.externalMultiplier;
  // The dynamometer's resistance takes the place of the inertia and must not be 0; clutch drag is
  // left out.
  if (engine.onDyno) {
    engine.engineAngularVelo += engine.netTorqueImpulse / (5 * engine.dynamometer_resistance * in.fixed_dt);
  } else if (in.throttle != 0 || in.ratio != 0) {
    // An impulse of 2 N·m·s (100 N·m over 0.02 s) on an inertia of 0.3 adds 6.7 rad/s, about 64
    // rpm.
    engine.engineAngularVelo += (engine.netTorqueImpulse - clutchDragImpulse) / inertia;
  } else {
    engine.engineAngularVelo += in.fixed_dt * engine.engineFrictionFactor * kFreeRevDecay * inertia;
  }
}

void UpdateRevLimiterTiming(EngineFields& engine, float dt) {
  if (!engine.revLimiter) {
    engine.revLimiterTriggered = engine.revLimiterReleased = false;
    return;
  }
  // The released flag lasts for a single call. A repeated trigger during the cut does not restart
  // the timer, so a cut of 0.1 s takes about five steps of 0.02 s.
  engine.revLimiterReleased = false;
  if (!engine.revLimiterTriggered) return;
  engine.timer += dt;
  if (engine.timer < engine.revLimiterTime) return;
  engine.timer = 0;
  engine.revLimiterTriggered = false;
  engine.revLimiterReleased = true;
}

void RunEngineStep(EngineFields& engine, const EngineStepInputs& in) {
  UpdateFuel(engine, in);
  if (engine.turboPressureMax > 0) CalcBoost(engine, in);
  UpdateTorque(engine, in);
  UpdateStarter(engine, in);
  // Comes after both stages: UpdateTorque zeroes startTorque and UpdateStarter sets it for this
  // same step.
  engine.netTorqueImpulse = (engine.netTorque + engine.startTorque) * in.dt;
  LimitEngineSpeed(engine, in);
}

}  // namespace talvyn
