// The small parts a car may carry: brake lamps that follow the brake, the shadow projector above the car and
// the arcade aids.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../controller/player_car.h"
#include "../support/test_car.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/controller/mouse_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/gauges/dash_board.h"
#include "vehicle/parts/arcader.h"
#include "vehicle/parts/blob_shadow_controller.h"
#include "vehicle/parts/brake_lights.h"
#include "vehicle/parts/steering_wheel.h"

namespace talvyn {
namespace {

using vehicle_test::TestCar;

TEST(BrakeLights, RiseByOneIn0point1SecondsWhileBrakingAndFallBackAsFast) {
  constexpr float kRest = 0.4f;
  auto run = [](float intensity, bool braking, float dt, int& steps) {
    steps = 0;
    for (float next; (next = BrakeLights::NextIntensity(intensity, kRest, braking, dt)) != intensity; ++steps) {
      intensity = next;
    }
    return intensity;
  };
  int steps = 0;
  // Steps of 0.15: the seventh passes full brightness by less than one step's change, and then it holds.
  const float lit = run(kRest, true, 0.015f, steps);
  EXPECT_EQ(steps, 7);
  EXPECT_GE(lit, kRest + 1);
  EXPECT_LT(lit, kRest + 1 + 0.15f);
  // Steps of 0.2 down from 1.05 above rest: the sixth passes the rest.
  const float dark = run(lit, false, 0.02f, steps);
  EXPECT_EQ(steps, 6);
  EXPECT_LE(dark, kRest);
  EXPECT_GT(dark, kRest - 0.2f);
}

// The player's car in a level, with brake lamps and a steering-wheel model in its cabin.
struct CabinCar {
  static constexpr float kWheelLock = 90;  // degrees of the model at full lock
  CabinCar()
      : car({.root =
                 [this](platform::Object& root) {
                   // Braking at a standstill would select reverse, which swaps the pedals; this test wants the brake.
                   root.GetComponent<Drivetrain>()->autoReverse = false;
                   root.AddComponent<BrakeLights>().brakeLights = lamp;
                   platform::Object& model = root.world().CreateObject("steering_wheel", &root.transform());
                   model.AddComponent<SteeringWheel>().maxSteeringAngle = kWheelLock;
                   // A second model, built to turn about its y axis, starting a little turned left; the body
                   // takes the first.
                   platform::Object& upright = root.world().CreateObject("steering_wheel_y", &root.transform());
                   upright.transform().SetLocalEulerAngles({0, -10, 0});
                   auto& aboutY = upright.AddComponent<SteeringWheel>();
                   aboutY.maxSteeringAngle = kWheelLock;
                   aboutY.rotateAroundY = true;
                   root.world().CreateObject("dashboard", &root.transform()).AddComponent<DashBoard>();
                 }}),
        lights(*car.t.car->GetComponent<BrakeLights>()),
        wheel(*car.t.car->GetComponentInChildren<SteeringWheel>()) {}
  std::shared_ptr<platform::Material> lamp =
      std::make_shared<platform::Material>(platform::Shader::FromSource("lamp", "//! property _Intensity float 0.3\n"));
  vehicle_test::PlayerCar car;
  BrakeLights& lights;
  SteeringWheel& wheel;
};

TEST(BrakeLights, TakeTheirRestFromTheLampMaterialAndFollowTheDriversBrake) {
  CabinCar c;
  EXPECT_FLOAT_EQ(c.lights.startValue, 0.3f);
  ASSERT_EQ(c.lights.carController.get(), &c.car.ax);  // handed over by the body dynamics
  c.car.ax.brake_pedal = true;
  c.car.Seconds(0.2f);
  EXPECT_GE(c.lamp->GetFloat("_Intensity"), 1.3f);
  c.car.ax.brake_pedal = false;
  c.car.Seconds(0.2f);
  EXPECT_LE(c.lamp->GetFloat("_Intensity"), 0.3f + 1e-5f);
}

TEST(SteeringWheelModel, TurnsWithThePlayersSteeringAndKeepsThePlayersControllerUnderTheMouse) {
  CabinCar c;
  ASSERT_EQ(c.wheel.ax.get(), &c.car.ax);
  // The body found the cabin's instruments below the car's root.
  EXPECT_EQ(c.car.t.dynamics->steeringWheel.get(), &c.wheel);
  EXPECT_EQ(c.car.t.dynamics->dashBoard.get(), c.car.t.car->GetComponentInChildren<DashBoard>());
  EXPECT_TRUE(c.car.t.dynamics->dashBoard);
  c.car.ax.steerMode = AxisCarController::SteerMode::smRule;
  c.car.ax.si = 0.5f;
  c.car.Seconds(1);
  EXPECT_NEAR(c.car.ax.steering, 0.5f, 1e-4f);
  EXPECT_NEAR(c.wheel.current_steering_angle, 0.5f * CabinCar::kWheelLock, 0.01f);
  EXPECT_NEAR(c.wheel.transform().localEulerAngles().z, 0.5f * CabinCar::kWheelLock, 0.01f);
  // Turned left, both models stand at the negative angle, read back in 0..360.
  SteeringWheel& aboutY = *c.car.t.car->transform().Find("steering_wheel_y")->object().GetComponent<SteeringWheel>();
  aboutY.ax = c.car.ax;  // the body hands over its first model only
  c.car.ax.si = -0.5f;
  c.car.Seconds(1);
  EXPECT_NEAR(c.wheel.current_steering_angle, -0.5f * CabinCar::kWheelLock, 0.01f);
  EXPECT_NEAR(c.wheel.transform().localEulerAngles().z, 360 - 0.5f * CabinCar::kWheelLock, 0.01f);
  EXPECT_NEAR(aboutY.current_steering_angle, -0.5f * CabinCar::kWheelLock, 0.01f);
  EXPECT_NEAR(aboutY.transform().localEulerAngles().y, 360 - 0.5f * CabinCar::kWheelLock, 0.01f);
  // The mouse takes over the lamps; the model still turns with the player's controller.
  c.car.t.dynamics->SetController("mouse");
  auto* mouse = c.car.t.car->GetComponent<MouseCarController>();
  ASSERT_TRUE(mouse);
  EXPECT_EQ(c.lights.carController.get(), mouse);
  EXPECT_EQ(c.wheel.ax.get(), &c.car.ax);
}

TEST(SteeringWheelModel, FollowsTheSteeringQuicklyOrWithTiltLagsItByAboutASecond) {
  EXPECT_FLOAT_EQ(SteeringWheel::TurnAboutY(0, 100), 95);
  EXPECT_FLOAT_EQ(SteeringWheel::TurnAboutZ(0, 100, 1.0f / 60, false), 65);
  float v = 0;
  for (int frame = 0; frame < 60; ++frame) v = SteeringWheel::TurnAboutZ(v, 100, 1.0f / 60, true);
  EXPECT_NEAR(v, 100 * (1 - std::exp(-1.0f)), 1);                    // one second of frames: a time constant's worth
  EXPECT_FLOAT_EQ(SteeringWheel::TurnAboutZ(0, 100, 3, true), 100);  // a long frame counts as 1
}

TEST(BlobShadowController, HoldsTheProjectorHighAboveTheCarLookingDownWithItsTopToTheNose) {
  platform::World world;
  platform::Object& car = world.CreateObject("car");
  car.transform().SetPosition({3, 1, -2});
  car.transform().SetEulerAngles({15, 40, 10});  // nose up, turned right, rolled
  platform::Object& projector = world.CreateObject("shadow", &car.transform());
  projector.AddComponent<BlobShadowController>();
  world.RunFrame(0.02f);
  const platform::Transform& p = projector.transform();
  EXPECT_LT(glm::distance(p.position(), glm::vec3(3, 1 + 8.246965f, -2)), 1e-4f);
  EXPECT_LT(glm::distance(p.forward(), glm::vec3(0, -1, 0)), 1e-4f);
  glm::vec3 nose = car.transform().forward();
  nose.y = 0;
  EXPECT_NEAR(glm::dot(p.up(), glm::normalize(nose)), 1, 1e-4f);
}

TEST(ArcadeAids, TheSlideIsTheLastWheelThatOutslidesTheValueSoFar) {
  struct Case {
    std::vector<float> slips;
    float slide;
  };
  const Case cases[] = {
      {{-0.2f, -0.5f, -0.1f, -0.3f}, -0.3f},  // all to one negative side: the last wheel's
      {{0.2f, -0.5f, 0.3f, 0.1f}, 0.3f},
      {{-0.5f, 0.2f, 0, 0}, 0.2f},
      {{0, 0, 0, 0}, 0},
  };
  platform::World world;
  platform::Object& car = world.CreateObject("car");
  std::vector<platform::Handle<Wheel>> wheels;
  for (int i = 0; i < 4; ++i) wheels.emplace_back(car.AddComponent<Wheel>());
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < wheels.size(); ++i) wheels[i]->lateralSlip = c.slips[i];
    EXPECT_FLOAT_EQ(Modifier::DominantLateralSlip(wheels), c.slide) << c.slide;
  }
}

TEST(ArcadeAids, GrowWithTheSlideAndTheSpeed) {
  EXPECT_FLOAT_EQ(Arcader::CenterOfMassDrop(0.5f, 0.5f, 1), 0.0875f);
  EXPECT_FLOAT_EQ(Arcader::CenterOfMassDrop(3, 1, 1), 0.35f);  // at most a full slide's
  EXPECT_EQ(Arcader::CenterOfMassDrop(-1, 1, 1), 0);
  EXPECT_FLOAT_EQ(Arcader::YawTorque(1.5f, 1.5f, 0.5f, 1), 2500);
  EXPECT_FLOAT_EQ(Arcader::YawTorque(1.5f, -1.5f, 0.5f, 2), -5000);
  EXPECT_FLOAT_EQ(Arcader::SlideGrip(0.4f, 0.5f), 0.2f);
  EXPECT_FLOAT_EQ(Arcader::SpeedGrip(100, 35, 0.5f, 1), 65 * 0.0015f * 0.5f);
}

// Holds every wheel in a slide, written between the wheels' step and the aids'.
struct SlideWriter : platform::Component {
  static constexpr int kExecutionOrder = -5;
  void FixedUpdate() override {
    for (const auto& wheel : GetComponent<Axles>()->allWheels) wheel->lateralSlip = slide;
  }
  float slide = 0;
};

struct ArcadeCar {
  ArcadeCar() {
    aids = t.car->GetComponent<Arcader>();
    slide = t.car->GetComponent<SlideWriter>();
    t.Simulate(1);
    rest = t.dynamics->centerOfMass->localPosition();
  }
  TestCar t{{.height = 30, .root = [](platform::Object& root) {
               root.AddComponent<Arcader>().overallStrength = 2;  // read as 1
               root.AddComponent<SlideWriter>();
             }}};
  Arcader* aids = nullptr;
  SlideWriter* slide = nullptr;
  glm::vec3 rest{0};
};

TEST(ArcadeAids, AboveTheirSpeedLowerTheCentreOfMassAndAddGripAndBelowItRestoreThemAtOnce) {
  ArcadeCar c;
  c.slide->slide = 0.6f;
  c.t.body->SetVelocity({0, 0, 15});  // 54 km/h, in the air so the speed holds
  c.t.Simulate(0.04f);
  EXPECT_FLOAT_EQ(c.aids->overallStrength, 1);
  EXPECT_NEAR(c.aids->veloKmh, 54, 1);
  EXPECT_FLOAT_EQ(c.aids->COGYShift, 0.6f * 0.35f);
  EXPECT_NEAR(c.t.dynamics->centerOfMass->localPosition().y, c.rest.y - 0.21f, 1e-5f);
  EXPECT_NEAR(c.t.body->centerOfMass().y, c.rest.y - 0.21f, 1e-5f);
  for (const Wheel* wheel : c.t.wheels) {
    EXPECT_FLOAT_EQ(wheel->gripSlip, 0.6f);
    EXPECT_FLOAT_EQ(wheel->gripVelo, (c.aids->veloKmh - 35) * 0.0015f);
  }
  c.t.body->SetVelocity({0, 0, 9});  // 32 km/h
  c.t.Simulate(0.02f);
  EXPECT_EQ(c.t.dynamics->centerOfMass->localPosition(), c.rest);
  EXPECT_EQ(c.t.body->centerOfMass(), c.rest);
  for (const Wheel* wheel : c.t.wheels) EXPECT_EQ(wheel->gripSlip + wheel->gripVelo, 0);
}

TEST(ArcadeAids, LeaveACentreOfMassMarkerOfTheTemplateWhereItWasPut) {
  const glm::vec3 placed(0, -0.1f, 0.2f);
  TestCar t({.height = 30, .root = [&](platform::Object& root) {
               platform::Object& marker = root.world().CreateObject("marker", &root.transform());
               marker.transform().SetLocalPosition(placed);
               root.GetComponent<CarDynamics>()->centerOfMass = marker.transform();
               root.AddComponent<Arcader>();
               root.AddComponent<SlideWriter>().slide = 0.6f;
             }});
  t.body->SetVelocity({0, 0, 15});
  t.Simulate(0.04f);
  EXPECT_GT(t.car->GetComponent<Arcader>()->COGYShift, 0);
  EXPECT_EQ(t.dynamics->centerOfMass->localPosition(), placed);
}

TEST(ArcadeAids, TurnTheCarBackAgainstASlidePastOneAndLetGoWhenSwitchedOff) {
  for (float slide : {1.5f, -1.5f}) {
    ArcadeCar c;
    c.slide->slide = slide;
    c.t.body->SetVelocity({0, 0, 20});
    c.t.body->SetAngularVelocity({0, 0, 0});
    c.t.Simulate(0.2f);
    EXPECT_FLOAT_EQ(c.aids->torque, slide > 0 ? 5000 : -5000);
    const float yaw = glm::dot(c.t.body->angularVelocity(), c.t.car->transform().up());
    EXPECT_LT(yaw * slide, -0.01f) << slide;  // turning against the slide
    c.aids->SetEnabled(false);
    EXPECT_EQ(c.t.dynamics->centerOfMass->localPosition(), c.rest);
    for (const Wheel* wheel : c.t.wheels) EXPECT_EQ(wheel->gripSlip, 0);
  }
}

}  // namespace
}  // namespace talvyn
