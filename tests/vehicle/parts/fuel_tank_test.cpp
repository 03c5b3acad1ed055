// Fuel tanks on the box car with the saloon's engine: their figures keep to their ranges, two tanks share the
// engine's flow, their bodies ride fixed to the car, and an empty tank leaves the engine without fuel.

#include "vehicle/parts/fuel_tank.h"

#include <gtest/gtest.h>

#include "../support/saloon_drivetrain.h"
#include "../support/test_car.h"
#include "platform/physics/primitive_colliders.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace talvyn {
namespace {

using vehicle_test::TestCar;

TEST(FuelTankFigures, KeepToTheirRangesWhoeverWritesThem) {
  platform::World world;
  FuelTank& tank = world.CreateObject("tank").AddComponent<FuelTank>();
  tank.set_tankWeight(0);
  EXPECT_FLOAT_EQ(tank.tankWeight(), 0.001f);
  tank.set_fuelDensity(-1);
  EXPECT_EQ(tank.fuelDensity(), 0);
  tank.set_currentFuel(70);  // more than the 50 l it holds
  EXPECT_EQ(tank.currentFuel(), 50);
  tank.set_currentFuel(-3);
  EXPECT_EQ(tank.currentFuel(), 0);
  tank.set_currentFuel(40);
  tank.set_tankCapacity(30);  // a smaller tank spills what it cannot hold
  EXPECT_EQ(tank.currentFuel(), 30);
  tank.set_tankCapacity(-5);
  EXPECT_EQ(tank.tankCapacity(), 0);
  EXPECT_EQ(tank.currentFuel(), 0);
}

// Side by side under the rear of the car.
glm::vec3 TankPlace(std::size_t index) { return {-0.4f + 0.8f * static_cast<float>(index), -0.3f, -1.2f}; }

// The saloon's engine revving in neutral, with tanks under the car holding `litres` each.
struct TankedCar {
  explicit TankedCar(std::vector<float> litres) {
    t = std::make_unique<TestCar>(vehicle_test::CarSetUp{.axles = [&](Axles& axles) {
      Drivetrain& engine = vehicle_test::AddSaloonDrivetrain(axles);
      engine.automatic = false;
      for (float fuel : litres) {
        platform::Object& holder = axles.object().world().CreateObject("tank", &axles.transform());
        holder.transform().SetLocalPosition(TankPlace(tanks.size()));
        FuelTank& tank = holder.AddComponent<FuelTank>();
        tank.set_currentFuel(fuel);
        tanks.push_back(&tank);
      }
    }});
    dt = t->car->GetComponent<Drivetrain>();
  }
  std::unique_ptr<TestCar> t;
  Drivetrain* dt = nullptr;
  std::vector<FuelTank*> tanks;
};

TEST(FuelTank, TwoTanksEachGiveHalfTheFlowAndRideFixedToTheCar) {
  TankedCar car({50, 20});
  ASSERT_EQ(car.dt->fuelTanks.size(), 2u);
  car.dt->throttle = 1;
  car.t->Simulate(1);
  ASSERT_GT(car.dt->istantConsumption, 0);
  for (int step = 0; step < 10; ++step) {
    const float a = car.tanks[0]->currentFuel(), b = car.tanks[1]->currentFuel();
    car.t->Simulate(0.02f);
    const float share = car.dt->istantConsumption * 0.02f / 2;
    EXPECT_NEAR(a - car.tanks[0]->currentFuel(), share, 1e-6f);
    EXPECT_NEAR(b - car.tanks[1]->currentFuel(), share, 1e-6f);
  }
  for (std::size_t i = 0; i < car.tanks.size(); ++i) {
    const FuelTank* tank = car.tanks[i];
    ASSERT_TRUE(tank->fuelTank);
    EXPECT_FLOAT_EQ(tank->fuelTank->mass(), 10 + 0.73722f * tank->currentFuel());
    EXPECT_EQ(tank->boxCollider->size(), glm::vec3(0.7f, 0.1f, 0.6f));
    EXPECT_EQ(tank->object().layer(), TestCar::kCarLayer);
    const glm::vec3 local = car.t->car->transform().InverseTransformPoint(tank->transform().position());
    EXPECT_LT(glm::distance(local, TankPlace(i)), 0.002f);
  }
  EXPECT_TRUE(car.dt->fuel);
}

TEST(FuelTank, RunDryItLeavesTheEngineWithoutTorqueAndTheStarterWithout) {
  TankedCar car({0.0005f});
  car.dt->throttle = 1;
  car.t->Simulate(2);
  EXPECT_EQ(car.tanks[0]->currentFuel(), 0);  // never below empty
  EXPECT_FALSE(car.dt->fuel);
  EXPECT_EQ(car.dt->torque, 0);
  // Wound down below idle, the starter cranks with neither torque nor result.
  car.dt->engineAngularVelo = 500 * car.dt->RPM2angularVelo;
  car.dt->startEngine = true;
  bool cranked = false;
  for (int step = 0; step < 50; ++step) {
    car.t->Simulate(0.02f);
    cranked = cranked || car.dt->startTorque != 0;
  }
  EXPECT_FALSE(cranked);
  EXPECT_LT(car.dt->rpm, 500);
}

}  // namespace
}  // namespace talvyn
