// The default car, built from nothing on flat ground: it stands on its four wheels, and once it has an
// engine curve and injectors it drives off under the player's controller.

#include "vehicle/parts/travik.h"

#include <gtest/gtest.h>

#include "core/game/game_scope.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/world.h"
#include "vehicle/body/axles.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/drivetrain/engine_formulas.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {
namespace {

// Flat ground, a level controller so that the player's controller takes input, and the default car on it.
// The scenes name a layer for wheels, which keeps them off the ground's own layer.
struct DefaultCar {
  static constexpr int kWheelLayer = 9;
  DefaultCar() {
    world.physics().SetLayerName(kWheelLayer, "Wheel");
    constexpr float s = 500;  // m
    world.CreateObject("ground").AddComponent<platform::MeshCollider>().SetMesh(
        {{-s, 0, -s}, {-s, 0, s}, {s, 0, -s}, {s, 0, s}}, {0, 1, 2, 2, 1, 3});
    world.CreateObject("GameControl");
    car = Travik::CreateNewCar();
    car->transform().SetPosition(glm::vec3(0, 0.6f, 0));
    dt = Travik::drivetrain.get();
  }
  void Simulate(float seconds) {
    for (int step = 0; step < static_cast<int>(seconds / 0.02f + 0.5f); ++step) world.RunFrame(0.02f);
  }
  platform::World world;
  GameScope scope{world};
  platform::Object* car = nullptr;
  Drivetrain* dt = nullptr;
};

TEST(DefaultCar, StandsOnItsFourWheelsATenthOfAMetreBelowItsOriginWithTheRearDriven) {
  DefaultCar c;
  ASSERT_TRUE(c.car);
  EXPECT_EQ(c.car->name(), "Travik");
  EXPECT_EQ(c.car->layer(), 1);
  EXPECT_EQ(Travik::carDynamics->centerOfMass.get(), &Travik::centerOfMassObject->transform());
  c.Simulate(3);
  const platform::Rigidbody& body = *Travik::mrigidbody;
  float load = 0;
  for (const Wheel* wheel :
       {Travik::wheelFL.get(), Travik::wheelFR.get(), Travik::wheelRL.get(), Travik::wheelRR.get()}) {
    ASSERT_TRUE(wheel);
    EXPECT_TRUE(wheel->onGroundDown);
    EXPECT_EQ(wheel->object().layer(), DefaultCar::kWheelLayer);
    EXPECT_FLOAT_EQ(wheel->transform().localPosition().y, -0.1f);
    EXPECT_FLOAT_EQ(std::fabs(wheel->transform().localPosition().x), 0.65f);
    EXPECT_FLOAT_EQ(std::fabs(wheel->transform().localPosition().z), 1.5f);
    EXPECT_EQ(wheel->isPowered, !IsFront(wheel->wheelPos));
    EXPECT_EQ(wheel->model->transform().localScale(), glm::vec3(0.2f, 0.68f, 0.68f));
    load += wheel->normalForce;
  }
  EXPECT_EQ(Travik::wheelFL->wheelPos, WheelPos::FRONT_LEFT);
  EXPECT_EQ(Travik::wheelRR->wheelPos, WheelPos::REAR_RIGHT);
  EXPECT_FLOAT_EQ(Travik::wheelFL->maxSteeringAngle, 33);
  EXPECT_FLOAT_EQ(Travik::wheelRL->handbrakeFrictionTorque, 1000);
  const float weight = 1000 * -c.world.physics().gravity().y;
  EXPECT_NEAR(load, weight, 0.01f * weight);
  EXPECT_LT(glm::length(body.velocity()), 0.01f);
  // No curve, no torque: the throttle does not move it.
  Travik::axisCarController->throttle_pedal = true;
  c.Simulate(2);
  EXPECT_LT(glm::length(body.velocity()), 0.05f);
}

TEST(DefaultCar, DrivesOffOnceItHasATorqueCurveAndInjectors) {
  DefaultCar c;
  c.dt->perfomance = {{450, 60}, {1050, 100}, {2050, 128}, {3050, 140}, {4050, 146}, {5050, 139}, {6050, 110}};
  c.dt->maxRPM = 6000;
  // The car has woken, so the injectors' power cap is written with them, as the garage's injector part does.
  c.dt->nozzle_limit = 170;
  c.dt->nozzle_count = 4;
  c.dt->nozzles_max_power = NozzlesMaxPower(170, 4);
  c.Simulate(1);
  Travik::axisCarController->throttle_pedal = true;
  c.Simulate(6);
  const glm::vec3 forward = c.car->transform().forward();
  EXPECT_GT(glm::dot(Travik::mrigidbody->velocity(), forward), 8);  // m/s
  EXPECT_GT(glm::dot(c.car->transform().position(), forward), 15);  // m
  EXPECT_GE(c.dt->gear, c.dt->first);
}

}  // namespace
}  // namespace talvyn
