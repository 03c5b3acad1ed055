#include "vehicle/drivetrain/drivetrain.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/game/game_scope.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/body/axles.h"
#include "vehicle/drivetrain/engine_formulas.h"
#include "vehicle/wheel/wheel.h"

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

TEST(DrivetrainStep, WithTheClutchOpenTheEngineTwistsTheBodyAboutTheCrankshaft) {
  LoneDrivetrain car;
  auto& body = car.car.AddComponent<platform::Rigidbody>();
  body.SetUseGravity(false);
  body.SetMass(1000);
  body.SetInertiaTensor(glm::vec3(1000));
  car.drivetrain->throttle = 1;  // in neutral
  car.Run(0.2f);
  const Drivetrain& dt = *car.drivetrain;
  EXPECT_GT(dt.netTorque, 0);
  EXPECT_LT(body.angularVelocity().z, 0) << "reaction against the crankshaft's turn";
  EXPECT_NEAR(body.angularVelocity().x, 0, 1e-6f);
  EXPECT_NEAR(body.angularVelocity().y, 0, 1e-6f);
}

// A lorry's three axles of two wheels each; only the third axle is flagged powered.
struct ThreeAxleCar {
  ThreeAxleCar() : root(world.CreateObject("lorry")) {
    root.SetActive(false);
    Axles& axles = root.AddComponent<Axles>();
    Axle* sides[] = {&axles.frontAxle, &axles.rearAxle, &axles.otherAxles.emplace_back()};
    for (Axle* axle : sides) {
      axle->leftWheel = &world.CreateObject("left", &root.transform()).AddComponent<Wheel>();
      axle->rightWheel = &world.CreateObject("right", &root.transform()).AddComponent<Wheel>();
    }
    axles.otherAxles[0].powered = true;
    drivetrain = &root.AddComponent<Drivetrain>();
    drivetrain->perfomance = {{500, 300}, {1500, 900}, {2700, 700}};
    drivetrain->nozzle_limit = 280;
    drivetrain->nozzle_count = 6;
    root.SetActive(true);
    world.RunFrame(0.02f);
  }
  std::vector<bool> Driven() const {
    std::vector<bool> driven;
    for (const auto& wheel : root.GetComponent<Axles>()->allWheels) driven.push_back(wheel->isPowered);
    return driven;
  }
  platform::World world;
  GameScope scope{world};  // the wheels ask whether the game is online
  platform::Object& root;
  Drivetrain* drivetrain = nullptr;
};

TEST(DrivetrainTransmission, ChoosesTheDrivenWheelsOfEveryAxle) {
  ThreeAxleCar lorry;
  Drivetrain& dt = *lorry.drivetrain;
  struct Case {
    Transmissions transmission;
    std::vector<bool> driven;  // front pair, rear pair, third pair
  };
  const Case cases[] = {
      {Transmissions::RWD, {false, false, true, true, true, true}},
      {Transmissions::FWD, {true, true, false, false, false, false}},
      {Transmissions::AWD, {true, true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    dt.SetTransmission(c.transmission);
    EXPECT_EQ(lorry.Driven(), c.driven);
    const auto count = std::count(c.driven.begin(), c.driven.end(), true);
    EXPECT_EQ(dt.poweredWheels.size(), static_cast<std::size_t>(count));
    EXPECT_FLOAT_EQ(dt.drivetrainFraction, 1.0f / static_cast<float>(count));
  }
  // After AWD every axle is flagged powered; XWD then follows the flags as they stand.
  Axles& axles = *lorry.root.GetComponent<Axles>();
  axles.frontAxle.powered = false;
  dt.SetTransmission(Transmissions::XWD);
  EXPECT_EQ(lorry.Driven(), (std::vector<bool>{false, false, true, true, true, true}));
  // FWD drives the front pair and clears the other axles' flags, but leaves the front axle's own flag alone.
  dt.SetTransmission(Transmissions::FWD);
  EXPECT_FALSE(axles.frontAxle.powered);
  EXPECT_FALSE(axles.rearAxle.powered);
  EXPECT_FALSE(axles.otherAxles[0].powered);
  axles.frontAxle.powered = true;
  dt.SetTransmission(Transmissions::FWD);
  EXPECT_TRUE(axles.frontAxle.powered);
}

TEST(DrivetrainTransmission, OnlyDrivenWheelsOnTheGroundCountAsOnTheGround) {
  ThreeAxleCar lorry;
  Drivetrain& dt = *lorry.drivetrain;
  dt.SetTransmission(Transmissions::FWD);
  Axles& axles = *lorry.root.GetComponent<Axles>();
  axles.rearAxle.leftWheel->onGroundDown = true;
  EXPECT_FALSE(dt.OnGround());
  axles.frontAxle.rightWheel->onGroundDown = true;
  EXPECT_TRUE(dt.OnGround());
}

}  // namespace
}  // namespace talvyn
