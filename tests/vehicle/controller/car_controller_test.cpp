// The car controller on the box car: driving off, steering, the automatic reverse, the starter and the driving
// aids on set wheel states.

#include "vehicle/controller/car_controller.h"

#include <gtest/gtest.h>

#include <array>

#include "../support/saloon_drivetrain.h"
#include "../support/test_car.h"
#include "platform/scene/object.h"
#include "support/allocation_counter.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace talvyn {
namespace {

using vehicle_test::TestCar;

// A controller whose driver does what the test says; a gear request is made once.
class ScriptedController : public CarController {
 public:
  // The pedals, steering and starter hold their values until the test changes them; only the gear
  // request is used up.
  struct Script {
    float throttle = 0, brake = 0, steer = 0, handbrake = 0, clutch = 0;
    bool starter = false;
    int gearOnce = -1;  // gear index to ask for in the next frame, -1 for none
  };
  Script script;

 protected:
  // The controller asks for the driver's wishes through these references, so the script passes
  // through the same smoothing and aids as real input.
  void GetInput(float& throttleInput, float& brakeInput, float& steerInput, float& handbrakeInput, float& clutchInput,
                bool& startEngineInput, int& targetGear) override {
    throttleInput = script.throttle;
    brakeInput = script.brake;
    steerInput = script.steer;
    handbrakeInput = script.handbrake;
    clutchInput = script.clutch;
    startEngineInput = script.starter;
    // Asking for the gear already engaged means no request; index 0 is a valid gear, which is why
    // -1 stands for none.
    targetGear = script.gearOnce >= 0 ? script.gearOnce : drivetrain->gear;
    script.gearOnce = -1;
  }
};

// The saloon's drivetrain, steered front wheels and the scripted driver.
void FitCar(Axles& axles) {
  axles.object().AddComponent<ScriptedController>();
  vehicle_test::AddSaloonDrivetrain(axles);
  axles.frontAxle.maxSteeringAngle = 30;  // degrees
}

struct DrivenCar {
  // Must come before the two references, which are looked up on the car it builds.
  TestCar t{{.axles = FitCar}};
  ScriptedController& controller = *t.car->GetComponent<ScriptedController>();
  Drivetrain& dt = *t.car->GetComponent<Drivetrain>();
};

TEST(CarController, PullsAwayFromRestInFirstWithTheThrottle) {
  DrivenCar c;
  // Half a second at rest with no pedal shows that the car stays in neutral by itself, so first
  // gear below is due to the throttle.
  c.t.Simulate(0.5f);
  ASSERT_EQ(c.dt.gear, c.dt.neutral);
  c.controller.script.throttle = 1;
  c.t.Simulate(0.1f);
  EXPECT_EQ(c.dt.gear, c.dt.first) << "the throttle at standstill selects first";
  EXPECT_TRUE(c.controller.accelKey);
  c.t.Simulate(2.9f);
  // At least first, because the gearbox may already have shifted up after three seconds at full
  // throttle.
  EXPECT_GE(c.dt.gear, c.dt.first);
  EXPECT_GT(c.t.body->velocity().z, 5);
  EXPECT_NEAR(c.t.car->transform().position().x, 0, 0.1f) << "straight ahead";
  EXPECT_GT(c.dt.throttle, 0.9f);
}

TEST(CarController, SteersRightOnPositiveSteering) {
  DrivenCar c;
  c.controller.script.throttle = 1;
  // The car gets up to speed first, since turned wheels do not turn the nose of a standing car.
  c.t.Simulate(3);
  c.controller.script.throttle = 0.3f;
  c.controller.script.steer = 1;
  c.t.Simulate(1.5f);
  EXPECT_GT(c.t.car->transform().forward().x, 0.2f) << "the nose turned toward +x";
  EXPECT_GT(c.t.car->transform().position().x, 0.5f);
  EXPECT_GT(c.t.wheels[0]->steering, 0);
}

TEST(CarController, BrakeAtStandstillEngagesReverseAndThenDrivesBackward) {
  DrivenCar c;
  c.t.Simulate(0.5f);
  // Held down the whole time: at standstill it selects reverse and then acts as the throttle. A
  // script with brake 1 and throttle 0 thus ends as throttleInput 1 and brakeInput 0.
  c.controller.script.brake = 1;
  c.t.Simulate(2);
  EXPECT_TRUE(c.controller.reverse);
  EXPECT_EQ(c.dt.gear, c.dt.firstReverse);
  EXPECT_EQ(c.controller.throttleInput, 1) << "the pedals swap";
  EXPECT_EQ(c.controller.brakeInput, 0);
  EXPECT_LT(c.t.body->velocity().z, -1);
}

TEST(CarController, AGearRequestDuringAShiftIsDropped) {
  DrivenCar c;
  c.t.Simulate(0.5f);
  ASSERT_TRUE(c.dt.Shift(c.dt.first));
  c.t.Simulate(0.1f);
  // The earlier shift from neutral has had time to finish, so this one starts from first gear and
  // is still under way when the request for the gear above arrives.
  ASSERT_TRUE(c.dt.Shift(c.dt.first + 1));  // a timed shift
  c.controller.script.gearOnce = c.dt.first + 2;
  c.t.Simulate(0.02f);
  ASSERT_TRUE(c.dt.changingGear);
  EXPECT_EQ(c.dt.nextGear, c.dt.first + 1);
  // Time enough for the shift to end; a stored request would show up afterwards as the third
  // forward gear.
  c.t.Simulate(1);
  EXPECT_NE(c.dt.gear, c.dt.first + 2) << "the request was not queued";
}

TEST(CarController, TheStarterStartsAStalledEngineFromEitherSwitch) {
  struct Case {
    bool key, button, starts;
  };
  for (const Case& k : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
    DrivenCar c;
    c.t.Simulate(0.5f);
    // Engine speed, rpm and starting torque are all cleared, or the engine could pick up again;
    // the wait and the assertion make sure it stays stalled before a switch is tried.
    c.dt.engineAngularVelo = 0;
    c.dt.rpm = 0;
    c.dt.startTorque = 0;
    c.t.Simulate(0.5f);
    ASSERT_LT(c.dt.rpm, 100) << "stalled";
    c.controller.start_engine = k.key;
    c.controller.script.starter = k.button;
    c.t.Simulate(2);
    // Started means above 80 % of minRPM, which leaves room for an idle that has not settled. The
    // case with neither switch shows that the engine does not start unaided.
    EXPECT_EQ(c.dt.rpm > 0.8f * c.dt.minRPM, k.starts) << "key " << k.key << ", button " << k.button;
  }
}

// The aids on wheel states set by hand. The car stands; the aids are called as the step calls them.
class DrivingAids : public testing::Test {
 protected:
  // A short run wakes the car and fills the controller's wheel list. After it the aids are called
  // directly, so no step replaces the values set by hand.
  void SetUp() override { c.t.Simulate(0.1f); }
  std::vector<Wheel*> Wheels() {
    std::vector<Wheel*> wheels;
    for (const auto& wheel : c.controller.allWheels) wheels.push_back(wheel.get());
    return wheels;
  }
  DrivenCar c;
};

// Each wheel gets either the pedal's brake or 0, and the flag is written again for each one. In
// the first case wheel 0 is released, but wheels 1 to 3 are not, so the flag ends false.
TEST_F(DrivingAids, AntiLockReleasesLockedWheelsAndFlagsOnlyTheLast) {
  struct Case {
    std::array<float, 4> slip;
    std::array<float, 4> brakes;
    bool triggered;
  };
  const Case cases[] = {
      {{-1.5f, 0, 0, 0}, {0, 0.8f, 0.8f, 0.8f}, false},  // the first locks: released, but the flag is off
      {{0, 0, 0, -1.5f}, {0.8f, 0.8f, 0.8f, 0}, true},
      {{-1.2f, -1.2f, -1.2f, -1.2f}, {0, 0, 0, 0}, true},
      {{-1.2f, -0.5f, 0.3f, -0.9f}, {0.8f, 0.8f, 0.8f, 0.8f}, false},  // with a threshold of 0.3
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    // A threshold moves the release point further back: with 0.3 a slip of -1.2 counts as -0.9,
    // short of -1, so that wheel keeps its 0.8.
    c.controller.ABSThreshold = i == 3 ? 0.3f : 0;
    c.controller.brake = 0.8f;
    const std::vector<Wheel*> wheels = Wheels();
    ASSERT_EQ(wheels.size(), 4u);
    for (std::size_t w = 0; w < 4; ++w) wheels[w]->longitudinalSlip = cases[i].slip[w];
    c.controller.DoABS();
    for (std::size_t w = 0; w < 4; ++w) EXPECT_FLOAT_EQ(wheels[w]->brake, cases[i].brakes[w]) << i << " " << w;
    EXPECT_EQ(c.controller.ABSTriggered, cases[i].triggered) << i;
  }
}

TEST_F(DrivingAids, TractionControlCutsTheThrottleByTheDrivenWheelsLargestSlip) {
  struct Case {
    float longitudinal, lateral, maxThrottle;
    bool triggered;
  };
  // Allowed slip 0.3; the rear wheels are not driven and slip hard throughout.
  const Case cases[] = {{1.35f, 0, 1, false}, {1.8f, 0.2f, 0.5f, true}, {0.1f, -2.8f, 0, true}};
  c.controller.TCSThreshold = 0.2f;
  c.controller.externalTCSThreshold = 0.1f;
  // Were the rear axle counted, this slip of 5 would cut the throttle to 0 in each case.
  c.t.axles->rearAxle.leftWheel->longitudinalSlip = 5;
  for (const Case& k : cases) {
    // Reset by hand, so that a limit or flag from the case before cannot decide this one.
    c.controller.maxThrottle = 1;
    c.controller.TCSTriggered = false;
    c.t.axles->frontAxle.leftWheel->longitudinalSlip = k.longitudinal;
    c.t.axles->frontAxle.leftWheel->lateralSlip = k.lateral;
    c.t.axles->frontAxle.rightWheel->longitudinalSlip = 0;
    c.t.axles->frontAxle.rightWheel->lateralSlip = 0;
    c.controller.DoTCS();
    EXPECT_NEAR(c.controller.maxThrottle, k.maxThrottle, 1e-5f) << k.longitudinal << " " << k.lateral;
    EXPECT_EQ(c.controller.TCSTriggered, k.triggered);
  }
}

TEST_F(DrivingAids, StabilityControlBrakesTheFrontWheelOnTheDriftSide) {
  c.controller.velo = 20;
  c.controller.brake = 0.1f;
  // The angle is atan(0.2) = 0.19739 rad. With a strength of 2 that adds 0.39478 to the pedal's
  // 0.1 on the left front wheel and takes the same amount off the full throttle.
  c.t.body->SetVelocity({-0.2f * 20, 0, 20});  // drifting left by about 0.197 rad
  c.controller.DoESP();
  EXPECT_TRUE(c.controller.ESPTriggered);
  EXPECT_NEAR(c.t.axles->frontAxle.leftWheel->brake, 0.1f + 2 * 0.19739f, 1e-4f);
  EXPECT_EQ(c.t.axles->frontAxle.rightWheel->brake, 0);
  EXPECT_NEAR(c.controller.maxThrottle, 1 - 2 * 0.19739f, 1e-4f);

  // The body still has its sideways velocity; only the controller's speed is lowered, so that
  // field alone keeps the aid from acting.
  c.controller.velo = 0.9f;  // too slow to have a drift
  c.controller.ESPTriggered = false;
  c.controller.DoESP();
  EXPECT_FALSE(c.controller.ESPTriggered);
}

TEST_F(DrivingAids, TheStepOverwritesTheStabilityBrakeWithoutTheBrakePedal) {
  c.dt.gear = c.dt.first;
  // The ratio is set along with the gear because the engine throttle depends on its sign: a ratio
  // of 0 or less is treated as reverse.
  c.dt.ratio = c.dt.gearRatios[c.dt.first] * c.dt.finalDriveRatio;
  // The step takes its speed from the body's dynamics, so the value is set there and not on the
  // controller.
  c.t.dynamics->velo = 20;
  c.t.body->SetVelocity({-6, 0, 20});
  ASSERT_TRUE(c.dt.OnGround());
  c.controller.FixedUpdate();
  EXPECT_TRUE(c.controller.ESPTriggered);
  for (Wheel* wheel : Wheels()) EXPECT_EQ(wheel->brake, 0);
  EXPECT_LT(c.controller.maxThrottle, 1);
}

TEST(CarController, TheFrameAndTheStepAllocateNothing) {
  DrivenCar c;
  c.controller.script.throttle = 1;
  // Driving first gets the car fast enough for the stability aid and keeps allocations made on
  // first use out of the count.
  c.t.Simulate(4);
  ASSERT_GT(c.controller.veloKmh, c.controller.ESPMinVelocity) << "every aid may act";
  // Throttle, brake, steering, handbrake and clutch are all in use, so the counted calls do not
  // pass only through idle branches.
  c.controller.script = {.throttle = 1, .brake = 0.5f, .steer = -1, .handbrake = 0.2f, .clutch = 0.1f};
  const std::size_t before = test_support::AllocationCount();
  for (int i = 0; i < 50; ++i) {
    c.controller.Update();
    c.controller.FixedUpdate();
  }
  EXPECT_EQ(test_support::AllocationCount(), before);
}

}  // namespace
}  // namespace talvyn
