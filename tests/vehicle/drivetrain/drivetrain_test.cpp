#include "vehicle/drivetrain/drivetrain.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/drivetrain/engine_formulas.h"

namespace talvyn {
namespace {

// The pedals of a car, as its controller hands them on.
struct Pedals : platform::Component, DrivetrainDriver {
  DrivetrainDriverInputs DrivetrainInputs() const override { return inputs; }
  DrivetrainDriverInputs inputs;
};

// A drivetrain on its own object, with the saloon's engine and gearbox and nothing to drive but its shafts.
// The object stands inactive while its fields are set, as a template's do, and wakes on the first run.
struct LoneDrivetrain {
  LoneDrivetrain() : car(world.CreateObject("car")) {
    car.SetActive(false);
    pedals = &car.AddComponent<Pedals>();
    drivetrain = &car.AddComponent<Drivetrain>();
    drivetrain->perfomance = {{450, 60},   {1050, 100}, {2050, 128}, {3050, 140},
                              {4050, 146}, {5050, 139}, {5850, 126}, {6550, 100}};
    drivetrain->minRPM = 850;
    drivetrain->maxRPM = 6300;
    drivetrain->engineInertia = 0.2f;
    drivetrain->nozzle_limit = 170;
    drivetrain->nozzle_count = 4;
    drivetrain->gearRatios = {-3.3f, 0, 3.45f, 1.95f, 1.36f, 1.03f, 0.82f};
    drivetrain->finalDriveRatio = 4.1f;
    drivetrain->automatic = false;
  }
  void Run(float seconds) {
    car.SetActive(true);
    for (float t = 0; t < seconds; t += kFrame) world.RunFrame(kFrame);
  }
  static constexpr float kFrame = 0.02f;  // s
  platform::World world;
  platform::Object& car;
  Pedals* pedals = nullptr;
  Drivetrain* drivetrain = nullptr;
};

TEST(DrivetrainStep, StartsAtItsIdleFiguresAndClutchCapacity) {
  LoneDrivetrain car;
  car.Run(LoneDrivetrain::kFrame);
  const Drivetrain& dt = *car.drivetrain;
  EXPECT_EQ(dt.neutral, 1);
  EXPECT_EQ(dt.first, 2);
  EXPECT_FLOAT_EQ(dt.shiftUpRPM, 0.98f * 6300);
  EXPECT_FLOAT_EQ(dt.nozzles_max_power, NozzlesMaxPower(170, 4));
  EXPECT_FLOAT_EQ(dt.maxTorque, 146);
  EXPECT_EQ(dt.clutch.maxTorque, ClutchCapacity(dt.maxNetTorque, 1));
  EXPECT_GT(dt.idlethrottleMinRPMDown, 0);
  EXPECT_GE(dt.rpm, 850);
}

TEST(DrivetrainStep, ClutchEngagesFromRestInFirstWithoutBecomingNotANumber) {
  LoneDrivetrain car;
  car.drivetrain->gear = car.drivetrain->first = 2;
  car.pedals->inputs.accelerating = true;
  car.drivetrain->throttle = 0.2f;
  bool finite = true;
  for (int step = 0; step < 100; ++step) {
    car.Run(LoneDrivetrain::kFrame);
    const Drivetrain& dt = *car.drivetrain;
    finite = finite && std::isfinite(dt.rpm) && std::isfinite(dt.clutch.GetClutchPosition()) &&
             std::isfinite(dt.differentialSpeed) && std::isfinite(dt.clutchDragImpulse);
  }
  EXPECT_TRUE(finite);
  const Drivetrain& dt = *car.drivetrain;
  EXPECT_EQ(dt.clutch.GetClutchPosition(), 1);
  EXPECT_FALSE(dt.engaging);
  EXPECT_EQ(dt.gear, 2);
  // Closed, the clutch has brought the shafts to the engine's speed.
  EXPECT_NEAR(dt.differentialSpeed * dt.ratio, dt.engineAngularVelo, 0.02f * dt.engineAngularVelo);
}

TEST(DrivetrainStep, AStalledEngineDropsToNeutralAndTheStarterBringsItBack) {
  LoneDrivetrain car;
  car.drivetrain->canStall = true;
  car.drivetrain->gear = 3;
  car.Run(LoneDrivetrain::kFrame);
  car.drivetrain->engineAngularVelo = 0;
  car.drivetrain->rpm = 0;
  car.Run(3 * LoneDrivetrain::kFrame);
  EXPECT_EQ(car.drivetrain->gear, 1);
  EXPECT_LT(car.drivetrain->rpm, 20);

  car.drivetrain->startEngine = true;
  car.drivetrain->throttle = car.drivetrain->idlethrottleMinRPMDown;  // the controller's idle floor
  car.Run(2);
  EXPECT_GE(car.drivetrain->rpm, 850);
}

}  // namespace
}  // namespace talvyn
