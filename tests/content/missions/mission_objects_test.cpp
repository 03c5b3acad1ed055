// A mission as its level makes it: the gates of its course in order with only the first shown, its cones, and
// on a road the car put on the road at the course's start whatever route point the garage left; a wet mission
// keeps its rain out of sight until the weather brings it.
#include <gtest/gtest.h>

#include "content/missions/mission_courses.h"
#include "content/roads/road_world_fixture.h"
#include "platform/scene/object.h"
#include "platform/storage/settings_store.h"
#include "world/level/game_control.h"
#include "world/missions/factory_mission.h"
#include "world/missions/mission_measure.h"
#include "world/sky/weather.h"

namespace talvyn::content {
namespace {

// `player_point`: where the garage last left the player.
LoadedScene LoadMission(const std::string& level, int number, const std::string& player_point = "") {
  return LoadScene(level, [number, player_point](platform::World& world) {
    world.settings().SetBool("FactoryMode", true);
    world.settings().SetInt("FactoryMission", number);
    if (!player_point.empty()) world.settings().SetString("PlayerPoint", player_point);
  });
}

TEST(MissionObjects, ADryYardMissionSetsOutItsGatesInOrderAndItsCones) {
  constexpr int kSlalom = 1;
  LoadedScene scene = LoadMission("factory_yard", kSlalom);
  auto* mission = scene.world->Find<FactoryMission>(FactoryMission::kObjectName);
  ASSERT_NE(mission, nullptr);
  const MissionCourse& course = MissionCourses()[kSlalom];
  ASSERT_EQ(mission->nodes.size(), course.checkpoints.size());
  for (std::size_t k = 0; k < mission->nodes.size(); ++k) {
    EXPECT_EQ(mission->nodes[k]->object().name(), std::to_string(k));
    EXPECT_EQ(mission->nodes[k]->object().activeSelf(), k == 0) << k;
    EXPECT_NEAR(mission->nodes[k]->position().x, course.checkpoints[k].x, 0.01f);
    EXPECT_NEAR(mission->nodes[k]->position().z, course.checkpoints[k].y, 0.01f);
  }
  EXPECT_EQ(scene.world->FindObjectsOfType<PenaltyCone>().size(), course.cones.size());
  EXPECT_EQ(mission->GetComponent<KorWeather>(), nullptr);
}

TEST(MissionObjects, TheYardsHelicopterLiftsOffTheOfficesOnceTheMissionHasRunTenSeconds) {
  LoadedScene scene = LoadMission("factory_yard", 0);
  platform::Object* heli = scene.world->Find("Helicopter");
  ASSERT_NE(heli, nullptr);
  // The level here has no HUD to hang the mission's clock on: the clock stands by itself.
  ASSERT_EQ(scene.world->FindObjectOfType<MissionMeasure>(), nullptr);
  auto* measure = &scene.world->CreateObject(MissionMeasure::kObjectName).AddComponent<MissionMeasure>();
  const float on_roof = heli->transform().position().y;
  EXPECT_GT(on_roof, 10) << "up on the offices' roof, out of the cars' way";
  measure->result_maxtime = 12;
  for (int i = 0; i < 20; ++i) scene.world->RunFrame(0.1f);
  EXPECT_GT(heli->transform().position().y, on_roof + 0.5f);
}

TEST(MissionObjects, AWetRoadMissionStartsTheCarOnItsRoadAndHoldsItsRainBackUntilTheWeatherComes) {
  constexpr int kWetHighway = 8;
  ASSERT_TRUE(MissionCourses()[kWetHighway].along_road);
  // The road's far end, facing back along it.
  LoadedScene scene = LoadMission("way3", kWetHighway, "P5");
  platform::World& world = *scene.world;
  auto* mission = world.Find<FactoryMission>(FactoryMission::kObjectName);
  ASSERT_NE(mission, nullptr);
  const std::optional<PlacedCourse> placed = PlaceCourse(world, MissionCourses()[kWetHighway]);
  ASSERT_TRUE(placed && placed->start);
  const platform::Object* car = world.Find<GameControl>(GameControl::kObjectName)->car.get();
  ASSERT_NE(car, nullptr);
  EXPECT_LT(glm::distance(car->transform().position(), *placed->start), 2.0f);
  EXPECT_GT(glm::dot(car->transform().forward(), placed->start_forward), 0.95f);
  // The first gate stands on down the road ahead of the car.
  EXPECT_GT(glm::dot(mission->nodes[0]->position() - car->transform().position(), placed->start_forward), 200);
  auto* weather = mission->GetComponent<KorWeather>();
  ASSERT_NE(weather, nullptr);
  EXPECT_FLOAT_EQ(weather->weather_time, MissionCourses()[kWetHighway].weather_time);
  ASSERT_TRUE(weather->rain);
  EXPECT_LT(weather->rain->transform().position().y, -100);
}

}  // namespace
}  // namespace talvyn::content
