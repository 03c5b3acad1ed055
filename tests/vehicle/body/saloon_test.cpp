// The chassis of the tuning page's saloon: its suspension, brakes, tyres and air drag on the box car.

#include <gtest/gtest.h>

#include "../support/test_car.h"
#include "platform/scene/object.h"
#include "vehicle/aero/aerodynamic_resistance.h"

namespace {

using namespace talvyn;
using vehicle_test::TestCar;

void FitSaloonChassis(Axles& axles) {
  auto& aero = axles.object().AddComponent<AerodynamicResistance>();
  aero.Cx = 0.32f;
  aero.Area = 2.1f;
  Axle& front = axles.frontAxle;
  Axle& rear = axles.rearAxle;
  front.suspensionRate = 32000;
  rear.suspensionRate = 25000;
  front.bumpRate = 2600;
  rear.bumpRate = 2100;
  front.reboundRate = 3400;
  rear.reboundRate = 2800;
  front.antiRollBarRate = 12000;
  rear.antiRollBarRate = 8000;
  front.brakeFrictionTorque = 900;
  rear.brakeFrictionTorque = 500;
  front.maxSteeringAngle = 33;
  front.tires = CarDynamics::Tires::touring_front;
  rear.tires = CarDynamics::Tires::touring_rear;
  for (Axle* axle : {&front, &rear}) {
    for (Wheel* wheel : {axle->leftWheel.get(), axle->rightWheel.get()}) {
      wheel->radius = 0.31f;
      wheel->rimRadius = 0.2f;
      wheel->width = 0.2f;
    }
  }
}

// The whole saloon stops in 33 m; the engine's drag in gear takes off a metre or two of what the brakes and
// tyres alone need.
TEST(Saloon, StopsFrom100KmHInAbout33Metres) {
  TestCar t({.axles = FitSaloonChassis});
  t.dynamics->inertiaFactor = 1.3f;
  t.Simulate(0.02f);
  t.dynamics->SetCenterOfMass(glm::vec3(0, 0, 0.25f));
  t.Simulate(1.5f);
  const float start = 100 / 3.6f;  // m/s
  t.body->SetVelocity(glm::vec3(0, 0, start));
  for (Wheel* wheel : t.wheels) {
    wheel->angularVelocity = start / wheel->radiusLoaded;
    wheel->brake = 1;
  }
  const float z0 = t.car->transform().position().z;
  for (int step = 0; step < 50 * 10 && t.body->velocity().z > 0.05f; ++step) t.Simulate(0.02f);
  const float distance = t.car->transform().position().z - z0;
  EXPECT_GT(distance, 32);
  EXPECT_LT(distance, 36);
  EXPECT_NEAR(t.car->transform().position().x, 0, 0.1f);  // straight
}

}  // namespace
