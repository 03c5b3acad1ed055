/*
 * Runs the engine's step functions one at a time on a plain EngineFields value, with no car, world
 * or clutch object around it. Saloon() fills in the figures, runs the start-up calculations and
 * starts the engine, so a test begins with a running engine and then overwrites the fields its
 * case needs. The functions pass their results on through those shared fields, while time,
 * throttle, gear and ratio come in as arguments. State therefore carries over from one call to the
 * next within a test, and several tests clear some of it between cases.
 */
#include "vehicle/drivetrain/engine_stages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "vehicle/drivetrain/engine_formulas.h"

namespace talvyn {
namespace {

constexpr float kDt = 0.02f;  // s

// The saloon's engine, started.
EngineFields Saloon() {
  EngineFields engine;
  engine.perfomance = {{450, 60},   {1050, 100}, {2050, 128}, {3050, 140},
                       {4050, 146}, {5050, 139}, {5850, 126}, {6550, 100}};
  engine.minRPM = 850;
  engine.maxRPM = 6300;
  engine.engineInertia = 0.2f;
  // The cap comes to 132.6 hp, above the curve's unboosted peak of about 105, so it takes nothing
  // from the torques checked below. A cap of 0 would make LimitTorqueByNozzles return no torque at
  // any speed above 0.
  engine.nozzles_max_power = NozzlesMaxPower(170, 4);
  CalcengineMaxTorque(engine, 1, true);
  CalcValues(engine);
  CalcIdleThrottle(engine);
  StartEngine(engine);
  return engine;
}

TEST(EngineStartUp, FindsThePeakTheRatedTorqueAndAnIdleThrottleAndStartsAboveIdle) {
  const EngineFields engine = Saloon();
  EXPECT_FLOAT_EQ(engine.maxTorque, 146);
  EXPECT_FLOAT_EQ(engine.maxTorqueRPM, 4050);
  // 5670 rpm is 0.9 × 6300. Between the points at 5050 and 5850 the curve gives 139 - 13 × 620 /
  // 800 = 128.9 N·m there.
  EXPECT_NEAR(engine.maxPowerEngineTorque, CurveTorque(engine.perfomance, 5670, 0, 0), 1e-3f);
  EXPECT_GT(engine.idlethrottleMinRPMDown, 0);
  EXPECT_LT(engine.idlethrottleMinRPMDown, 0.5f);
  // 1275 is 1.5 × the idle speed of 850.
  EXPECT_NEAR(engine.rpm, 1275, 0.1f);
  EXPECT_FLOAT_EQ(GetMaxRPM(engine), 6550);
}

TEST(EngineStep, IsHeldAtIdleUnlessItMayStallAndStallsWithoutTorque) {
  EngineFields engine = Saloon();
  // Only the angular velocity is set, because LimitEngineSpeed derives rpm from it.
  engine.engineAngularVelo = 10 * kRpmToAngularVelo;
  LimitEngineSpeed(engine, {});
  EXPECT_NEAR(engine.rpm, 850, 0.1f);

  engine.canStall = true;
  engine.engineAngularVelo = -3;
  LimitEngineSpeed(engine, {});
  EXPECT_EQ(engine.rpm, 0);
  UpdateTorque(engine, {.throttle = 1});
  EXPECT_EQ(engine.netTorque, 0);
  engine.electric = true;
  UpdateTorque(engine, {.throttle = 1});
  EXPECT_EQ(engine.netTorque, -10);  // an electric motor has no stall rule; 0 rpm is off the curve
}

TEST(EngineStep, StarterCranksInPulsesOfItsIdleTorqueAndGivesNothingWithoutFuel) {
  EngineFields engine = Saloon();
  engine.canStall = true;
  engine.startEngine = true;
  engine.rpm = 0;
  std::vector<float> pulse_starts;
  float first_pulse_end = 0;  // game time of the first pulse's last cranking step
  bool was_on = false;
  for (float now = kDt; now < 1.0f; now += kDt) {
    UpdateStarter(engine, {.now = now});
    const bool on = engine.startTorque != 0;
    if (on) {
      EXPECT_FLOAT_EQ(engine.startTorque, engine.idleNetTorque);
    }
    if (on && !was_on) pulse_starts.push_back(now);
    if (on && pulse_starts.size() == 1) first_pulse_end = now;
    was_on = on;
    // Cleared by hand so that a non-zero torque in the next pass can only come from that pass's
    // call.
    engine.startTorque = 0;
  }
  ASSERT_GE(pulse_starts.size(), 3u);
  // The step that finds the pulse's 0.1 s run out still cranks, and only then does the pause begin.
  EXPECT_GT(first_pulse_end - pulse_starts[0], 0.1f);
  EXPECT_LT(first_pulse_end - pulse_starts[0], 0.1f + 1.5f * kDt);
  EXPECT_NEAR(pulse_starts[1] - pulse_starts[0], 0.3f, 2.5f * kDt);
  EXPECT_NEAR(pulse_starts[2] - pulse_starts[1], 0.3f, 2.5f * kDt);

  engine.fuel = false;
  // With the pulse state cleared, the missing torque below is down to the fuel and not to a pause
  // between pulses.
  engine.nextStartImpulse = 0;
  engine.duration = 0;
  UpdateStarter(engine, {.now = 2});
  EXPECT_EQ(engine.startThrottle, 1);
  EXPECT_EQ(engine.startTorque, 0);
}

TEST(EngineStep, RevLimiterCutsForItsTimeThenReleasesForOneStepAndTheClampFormHoldsTheTop) {
  EngineFields engine = Saloon();
  engine.revLimiter = true;
  engine.rpm = 6400;
  engine.engineAngularVelo = 6400 * kRpmToAngularVelo;
  LimitEngineSpeed(engine, {.now = 3});
  EXPECT_TRUE(engine.revLimiterTriggered);
  EXPECT_TRUE(engine.limiter_sound);
  EXPECT_EQ(engine.limiter_sound_on_time, 3);
  int released_after = 0;
  // The bound ends the loop if the release never comes; ten steps would be 0.2 s, which fails the
  // check below.
  for (int step = 1; step <= 10 && !engine.revLimiterReleased; ++step) {
    UpdateRevLimiterTiming(engine, kDt);
    released_after = step;
  }
  EXPECT_NEAR(released_after * kDt, 0.1f, kDt + 1e-4f);  // the cut lasts its 0.1 s
  UpdateRevLimiterTiming(engine, kDt);
  EXPECT_FALSE(engine.revLimiterReleased);

  engine.revLimiterTime = 0;
  engine.revLimiterTriggered = false;
  engine.engineAngularVelo = 6400 * kRpmToAngularVelo;
  LimitEngineSpeed(engine, {});
  EXPECT_NEAR(engine.rpm, 6300, 0.1f);
  EXPECT_FALSE(engine.revLimiterTriggered);

  engine.revLimiter = false;
  engine.revLimiterTriggered = true;
  UpdateRevLimiterTiming(engine, kDt);
  EXPECT_FALSE(engine.revLimiterTriggered);  // only a switched-on limiter cuts the throttle
}

TEST(EngineStep, ReleasingTheAcceleratorOnBoostAsksForOneBlowOffAndDumpsTheBoost) {
  EngineFields engine = Saloon();
  engine.turboPressureMax = 1;
  engine.turbo_engine_capacity_for_3000rpm_start = 1.6f;
  engine.rpm = 5000;
  for (int step = 0; step < 200; ++step) CalcBoost(engine, {.dt = kDt, .gear = 4, .accelerating = true});
  EXPECT_GT(engine.boost, 0.5f);
  EXPECT_FALSE(engine.blowOffPlay);
  EXPECT_GT(CalcEngineTorque(engine, 3050, 1), 140);  // the boost adds torque

  CalcBoost(engine, {.dt = kDt, .gear = 4, .accelerating = false});
  EXPECT_TRUE(engine.blowOffPlay);
  for (int step = 0; step < 300; ++step) CalcBoost(engine, {.dt = kDt, .gear = 4});
  EXPECT_NEAR(engine.boost, -1, 1e-3f);
  EXPECT_FLOAT_EQ(CalcEngineTorque(engine, 3050, 1), 140);  // negative boost takes nothing away
}

TEST(EngineStep, FreeRevvingInNeutralDecaysAndInGearTheClutchTakesItsImpulse) {
  EngineFields engine = Saloon();
  const float before = engine.engineAngularVelo;
  IntegrateEngineSpeed(engine, {.fixed_dt = kDt}, 0);
  // The drop is 0.02 × 0.25 × 1100 × 0.2 = 1.1 rad/s, about 10.5 rpm in one step.
  EXPECT_NEAR(engine.engineAngularVelo, before - kDt * 0.25f * 1100 * 0.2f, 1e-4f);

  engine.netTorqueImpulse = 2;
  const float in_gear = engine.engineAngularVelo;
  IntegrateEngineSpeed(engine, {.ratio = 14}, 1);
  // The clutch takes 1 of the engine's impulse of 2, and the remaining 1 over an inertia of 0.2
  // adds 5 rad/s.
  EXPECT_NEAR(engine.engineAngularVelo, in_gear + 1 / 0.2f, 1e-4f);
}

}  // namespace
}  // namespace talvyn
