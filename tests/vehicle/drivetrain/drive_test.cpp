// The drivetrain on a box car on flat ground: pulling away and going up through the gears.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../support/saloon_drivetrain.h"
#include "../support/test_car.h"
#include "platform/math/random.h"
#include "platform/scene/object.h"
#include "support/allocation_counter.h"
#include "vehicle/aero/aerodynamic_resistance.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace talvyn {
namespace {

using vehicle_test::TestCar;

// The driver: selects first, then holds the accelerator down, lifting it while the automatic gearbox changes
// gear as the driving aids do.
struct FullThrottle : platform::Component, DrivetrainDriver {
  static constexpr int kExecutionOrder = -50;  // the car controller's place
  void FixedUpdate() override {
    auto* drivetrain = GetComponent<Drivetrain>();
    if (drivetrain->gear == drivetrain->neutral) drivetrain->Shift(drivetrain->first);
    drivetrain->throttle = drivetrain->changingGear ? 0 : 1;
  }
  DrivetrainDriverInputs DrivetrainInputs() const override { return {.accelerating = true}; }
};

// The saloon's engine and gearbox, front-wheel drive, on the test car's wheels, with the driver above.
void FitSaloonDrivetrain(Axles& axles) {
  axles.object().AddComponent<FullThrottle>();
  vehicle_test::AddSaloonDrivetrain(axles);
}

TEST(DrivingBoxCar, PullsAwayFromRestAndShiftsUpThroughItsGearsInTheSaloonsTime) {
  TestCar t({.axles = [](Axles& axles) {
    FitSaloonDrivetrain(axles);
    auto& air = axles.object().AddComponent<AerodynamicResistance>();
    air.Cx = 0.32f;  // the saloon's
    air.Area = 2.1f;
  }});
  Drivetrain& dt = *t.car->GetComponent<Drivetrain>();
  std::vector<int> gears{dt.gear};
  bool finite = true;
  float to_100_kmh = -1;
  // 20 s at full throttle: about 450 m, within the test ground.
  for (int step = 0; step < 50 * 20; ++step) {
    t.Simulate(0.02f);
    finite = finite && std::isfinite(dt.rpm) && std::isfinite(dt.differentialSpeed) &&
             std::isfinite(t.body->velocity().z) && std::isfinite(dt.clutch.GetClutchPosition());
    if (dt.gear != dt.neutral && dt.gear != gears.back()) gears.push_back(dt.gear);
    if (to_100_kmh < 0 && t.body->velocity().z * 3.6f >= 100) to_100_kmh = (step + 1) * 0.02f;
  }
  EXPECT_TRUE(finite);
  ASSERT_GE(gears.size(), 4u);  // neutral, first, second, third and perhaps fourth
  for (std::size_t i = 1; i < gears.size(); ++i) EXPECT_EQ(gears[i], gears[i - 1] + 1);
  EXPECT_GT(t.car->transform().position().z, 300) << "drives forward";
  // The saloon with this engine, gearbox, mass and air drag reaches 100 km/h in 13.7 s.
  EXPECT_NEAR(to_100_kmh, 13.7f, 0.03f * 13.7f);
}

// A careless driver: random pedals and gear requests, now and then the clutch pedal or the handbrake, from a
// seeded source. Then it stops in first with the engine idling, and drives off at full accelerator.
struct RandomDriver : platform::Component, DrivetrainDriver {
  static constexpr int kExecutionOrder = -50;  // the car controller's place
  enum class Mode { kCareless, kStop, kDriveOff };
  void FixedUpdate() override {
    auto* dt = GetComponent<Drivetrain>();
    if (mode != Mode::kCareless) {
      inputs = {.accelerating = mode == Mode::kDriveOff};
      if (dt->gear != dt->first) dt->Shift(dt->first);
      // The controller holds at least the idle throttle, which also lets the starter turn the engine.
      dt->throttle = mode == Mode::kStop || dt->changingGear ? dt->idlethrottle : 1;
      return;
    }
    dt->throttle = random.Value();
    inputs.clutchInput = random.Value() < 0.05f ? 1.0f : 0.0f;
    inputs.handbrakeInput = random.Value() < 0.02f ? 1.0f : 0.0f;
    inputs.accelerating = dt->throttle > 0.1f;
    if (random.Value() < 0.03f) dt->Shift(random.Range(0, static_cast<int>(dt->gearRatios.size())));
    if (inputs.clutchInput != 0) dt->clutch.SetClutchPosition(0);
  }
  DrivetrainDriverInputs DrivetrainInputs() const override { return inputs; }
  platform::Random random;
  DrivetrainDriverInputs inputs;
  Mode mode = Mode::kCareless;
};

TEST(DrivingBoxCar, SeededCarelessDrivesStayFiniteAndTheCarThenDrivesForward) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    RandomDriver* driver = nullptr;
    TestCar t({.axles = [&](Axles& axles) {
      FitSaloonDrivetrain(axles);
      axles.object().GetComponent<FullThrottle>()->SetEnabled(false);
      driver = &axles.object().AddComponent<RandomDriver>();
      driver->random.Seed(seed);
      axles.object().GetComponent<Drivetrain>()->automatic = seed % 2 == 0;
    }});
    Drivetrain& dt = *t.car->GetComponent<Drivetrain>();
    t.Simulate(12);
    const bool finite = std::isfinite(dt.rpm) && std::isfinite(dt.differentialSpeed) &&
                        std::isfinite(dt.clutch.GetClutchPosition()) && std::isfinite(t.body->velocity().z);
    ASSERT_TRUE(finite) << "seed " << seed;

    driver->mode = RandomDriver::Mode::kStop;
    for (Wheel* wheel : t.wheels) wheel->brake = 1;
    t.Simulate(3);
    dt.startEngine = dt.rpm < 20;  // restart it if it stalled
    t.Simulate(2);
    dt.startEngine = false;
    for (Wheel* wheel : t.wheels) wheel->brake = 0;
    driver->mode = RandomDriver::Mode::kDriveOff;
    const glm::vec3 start = t.car->transform().position();
    const glm::vec3 forward = t.car->transform().forward();
    t.Simulate(4);
    EXPECT_GT(glm::dot(t.car->transform().position() - start, forward), 5) << "drives forward, seed " << seed;
  }
}

TEST(DrivingBoxCar, TheDrivetrainStepAllocatesNothing) {
  TestCar t({.axles = FitSaloonDrivetrain});
  t.Simulate(3);  // pulling away in first, clutch closed
  Drivetrain& dt = *t.car->GetComponent<Drivetrain>();
  ASSERT_EQ(dt.clutch.GetClutchPosition(), 1);
  const std::size_t before = test_support::AllocationCount();
  for (int i = 0; i < 50; ++i) dt.FixedUpdate();
  dt.Shift(dt.gear + 1);
  for (int i = 0; i < 50; ++i) dt.FixedUpdate();  // through a timed shift
  EXPECT_EQ(test_support::AllocationCount(), before);
}

}  // namespace
}  // namespace talvyn
