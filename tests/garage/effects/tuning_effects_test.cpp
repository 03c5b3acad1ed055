/*
 * Checks tuning on a car that has both Upgradable and TuningEffects on its parts holder. Parts are
 * fitted and removed through Upgradable and must change the car; wheel sets and wheel settings go
 * through TuningEffects and must be recorded in Upgradable. TunedCar prepares both components and
 * runs one frame, after which the car must already stand on its default wheels.
 */
#include "garage/effects/tuning_effects.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../support/car_state.h"
#include "../support/garage_car.h"
#include "garage/effects/part_data.h"
#include "garage/parts/upgradable.h"
#include "garage/parts/upgrade.h"
#include "garage/wheels/upgrade_wheels.h"
#include "platform/scene/object.h"
#include "vehicle/body/axles.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/wheel/wheel.h"

namespace {

using namespace talvyn;
using garage_test::CarState;
using garage_test::GarageCar;
using platform::Object;
using testing::FloatEq;
using testing::Pointwise;

// The garage car with its parts holder and effects, started as a car in a scene starts.
struct TunedCar {
  // Templates, default wheels and the part are all in place before the frame at the end, since the
  // starting wheel set "stock" is found by name among the templates.
  TunedCar() {
    car.world.resources().AddTemplate("Wheels/stock", [](Object& root) {
      auto& set = root.AddComponent<UpgradeWheels>();
      set.radius = set.min_radius = GarageCar::kWheelRadius;
    });
    car.world.resources().AddTemplate("Wheels/big", [](Object& root) {
      auto& set = root.AddComponent<UpgradeWheels>();
      set.radius = set.min_radius = set.max_radius = 0.4f;
    });
    upgradable = &car.upgradable->AddComponent<Upgradable>();
    upgradable->car_name = "testcar";
    upgradable->default_wheels = "stock";
    effects = &car.upgradable->AddComponent<TuningEffects>();
    Object& part = car.AddPart("coilovers");
    // InstallUpgrade is handed only the part and no kind, so the part carries its kind itself.
    part.AddComponent<Upgrade>().kind = "suspension";
    auto& s = part.AddComponent<UpgradeSuspension>();
    s.suspension_travel = 0.1f;
    s.suspension_rate = 50000;
    s.delta_wheel_position = 0.02f;
    s.razval = -3;
    coilovers = &part;
    car.Frame();
  }
  GarageCar car;
  Upgradable* upgradable = nullptr;
  TuningEffects* effects = nullptr;
  Object* coilovers = nullptr;
};

TEST(TuningEffects, APartFittedTwiceActsOnceAndItsRemovalLeavesTheCarAsBefore) {
  TunedCar f;
  const std::vector<float> before = CarState(f.car);
  f.upgradable->InstallUpgrade(*f.coilovers, false);
  const std::vector<float> fitted = CarState(f.car);
  EXPECT_FLOAT_EQ(f.car.axles->rearAxle.suspensionRate, 50000);
  // Applied twice, a relative change such as the wheel position delta of 0.02 would add up to
  // 0.04, so the state must equal the one after the first fitting.
  f.upgradable->InstallUpgrade(*f.coilovers, false);
  EXPECT_THAT(CarState(f.car), Pointwise(FloatEq(), fitted));
  f.upgradable->UnistallUpgrade(*f.coilovers, false);
  EXPECT_THAT(CarState(f.car), Pointwise(FloatEq(), before));
}

TEST(TuningEffects, TheCarStartsOnItsStoredWheelSetAndKeepsTheWheelStateInItsPartsHolder) {
  TunedCar f;
  EXPECT_TRUE(f.upgradable->wheelsInstalled);
  EXPECT_EQ(f.upgradable->installed_wheel_name, "stock");
  const float travel = f.car.axles->frontAxle.suspensionTravel;
  f.effects->InstallWheels(*f.upgradable, "big", false, false);
  EXPECT_EQ(f.upgradable->installed_wheel_name, "big");
  EXPECT_TRUE(f.effects->HasWheels(*f.upgradable, "big"));
  EXPECT_TRUE(f.effects->WheelsInstalled(*f.upgradable, "big"));
  EXPECT_GT(f.car.axles->frontAxle.suspensionTravel, travel);
  f.effects->ApplySettings(*f.upgradable, 0.02f, 0, 0);
  EXPECT_FLOAT_EQ(f.upgradable->last_et, 0.02f);
}

}  // namespace
