// The wheel set that a watched video gives, in the real garage: it is fitted to the car on the stand and stored.

#include <gtest/gtest.h>

#include <algorithm>

#include "../roads/road_world_fixture.h"
#include "garage/stars/ad_bonus.h"
#include "garage/upgrades/garage_upgrades.h"
#include "platform/scene/world.h"

namespace talvyn::content {
namespace {

TEST(WheelBonus, AWatchedVideoFitsOneOfTheOfferedSetsToTheCarAndStoresIt) {
  LoadedScene scene = LoadScene("garage");
  platform::World& world = *scene.world;
  auto* bonus = world.Find<AdBonus>(AdBonus::kObjectName);
  auto* offers = world.Find<GarageUpgrades>("garageUpgrades");
  ASSERT_NE(bonus, nullptr);
  ASSERT_NE(offers, nullptr);
  const std::vector<std::string> sets = offers->wheelModels();
  ASSERT_FALSE(sets.empty());
  const std::string car = world.settings().GetString("CarName", "Uaz");

  bonus->ActivateBonus(AdBonusType::abRandomWheels);
  const std::string fitted = world.settings().GetString(car + "_wheels");
  EXPECT_NE(std::find(sets.begin(), sets.end(), fitted), sets.end()) << "fitted \"" << fitted << "\"";
  EXPECT_EQ(world.settings().GetInt(car + "_" + fitted, 0), 1);  // and owned
}

}  // namespace
}  // namespace talvyn::content
