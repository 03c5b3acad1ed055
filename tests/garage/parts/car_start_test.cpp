// A car's parts at the start of a whole car: the values the reverts need are taken before any part acts,
// and the drivetrain's rev limit follows the restored engine.

#include <gtest/gtest.h>

#include "../support/garage_car.h"
#include "garage/parts/upgradable.h"
#include "garage/parts/upgrade.h"
#include "platform/scene/object.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/sound/sound_controller.h"

namespace talvyn {
namespace {

TEST(WholeCarStart, RemembersTheCarsOwnValuesAndRestoresTheStoredParts) {
  garage_test::GarageCar car;
  auto& parts = car.upgradable->AddComponent<Upgradable>();
  parts.car_name = "Test";
  car.AddPart("turbo1").AddComponent<Upgrade>().kind = "turbo";
  car.world.settings().SetInt("Test_turbo1", 1);
  car.drivetrain->maxRPM = 1;  // the start sets it from the engine curve
  car.Frame();

  ASSERT_TRUE(parts.loaded);
  EXPECT_TRUE(car.upgradable->transform().Find("turbo1")->object().GetComponent<Upgrade>()->installed);
  EXPECT_TRUE(car.car->GetComponent<SoundController>()->hasTurbo);
  EXPECT_GT(car.drivetrain->maxRPM, 1000);
  EXPECT_EQ(parts.frontSuspension.suspensionTravel, 0.18f);
  EXPECT_EQ(parts.frontSuspension.suspensionRate, 32000);
  EXPECT_EQ(parts.intakePosition, glm::vec3(0.5f, 0.8f, 1.6f));
  EXPECT_EQ(parts.spotlight.intensity, 1.2f);
  EXPECT_EQ(parts.spotlightFar.intensity, 2.5f);
  EXPECT_EQ(parts.dashBoard.get(), car.dash);
  EXPECT_EQ(parts.carController.get(), car.controller);
}

}  // namespace
}  // namespace talvyn
