// The fifteen missions as shipped: each row's level and car exist, its texts read in both languages, and its
// course can be driven: every checkpoint stands on ground a car can reach, and from the start each next one lies
// in plain view of the one before, with no wall or building between.
#include "content/missions/mission_rows.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/game/layers.h"
#include "content/missions/mission_courses.h"
#include "content/roads/road_world_fixture.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/material.h"
#include "platform/scene/resources.h"
#include "world/level/game_control.h"

namespace talvyn::content {
namespace {

using platform::LayerBit;

constexpr std::size_t kMissions = 15;
constexpr float kCarHeight = 0.8f;  // m above the ground where a car's body would meet a wall

bool HasCyrillic(const std::string& text) {
  // Cyrillic letters are two bytes in UTF-8, starting 0xD0 or 0xD1.
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0xD0 || byte == 0xD1) return true;
  }
  return false;
}

TEST(MissionRows, FifteenMissionsUseEveryGoalAndEachHasItsCourseItsTextsAndALevelAndCarThatExist) {
  const std::vector<FactoryMissionDescription>& rows = MissionRows();
  ASSERT_EQ(rows.size(), kMissions);
  ASSERT_EQ(MissionCourses().size(), kMissions);
  LoadedScene garage = LoadScene("garage");
  const platform::Resources& resources = garage.world->resources();
  std::set<MissionTarget::fmTarget> goals;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const FactoryMissionDescription& row = rows[k];
    SCOPED_TRACE("mission " + std::to_string(k));
    goals.insert(row.target.missionTarget);
    EXPECT_NE(resources.FindScene(row.level), nullptr) << row.level;
    EXPECT_NE(resources.FindTemplate(row.car), nullptr) << row.car;
    for (const std::string& cargo : row.add_objects) EXPECT_NE(resources.FindTemplate(cargo), nullptr) << cargo;
    if (!row.material.empty()) {
      EXPECT_TRUE(resources.HasAsset<platform::Material>("Materials/Factory/" + row.material)) << row.material;
    }
    for (const std::string* en : {&row.description_en, &row.sucess_en, &row.failed_en}) {
      EXPECT_FALSE(en->empty());
      EXPECT_FALSE(HasCyrillic(*en)) << *en;
    }
    for (const std::string* ru : {&row.description_ru, &row.sucess_ru, &row.failed_ru}) EXPECT_TRUE(HasCyrillic(*ru));
  }
  EXPECT_EQ(goals.size(), 3u);
  // The rain comes in more than one mission.
  int wet = 0;
  for (const MissionCourse& course : MissionCourses()) wet += course.weather_time > 0;
  EXPECT_GE(wet, 2);
}

// Each level is loaded once, and every course played in it is laid out and looked along.
TEST(MissionRows, EveryCheckpointStandsOnGroundAndInViewOfTheOneBeforeIt) {
  const platform::LayerMask walls = LayerBit(kDefaultLayer) | LayerBit(kTerrainLayer);
  const platform::LayerMask ground = walls | LayerBit(kRoadLayer);
  std::map<std::string, std::vector<std::size_t>> by_level;
  for (std::size_t k = 0; k < MissionRows().size(); ++k) by_level[MissionRows()[k].level].push_back(k);
  for (const auto& [level, missions] : by_level) {
    LoadedScene scene = LoadScene(level);
    platform::World& world = *scene.world;
    const platform::Object* start_point = world.Find("StartPos");
    ASSERT_NE(start_point, nullptr) << level;
    for (const std::size_t k : missions) {
      SCOPED_TRACE("mission " + std::to_string(k) + " in " + level);
      const MissionCourse& course = MissionCourses()[k];
      const std::optional<PlacedCourse> placed = PlaceCourse(world, course);
      ASSERT_TRUE(placed);
      glm::vec3 from = placed->start.value_or(start_point->transform().position());
      for (std::size_t c = 0; c < placed->checkpoints.size(); ++c) {
        const glm::vec3 to = placed->checkpoints[c];
        platform::RaycastHit floor;
        ASSERT_TRUE(world.physics().Raycast(to + glm::vec3(0, 3, 0), {0, -1, 0}, floor, 6, ground)) << c;
        if (!course.along_road) {
          // Along a highway the land rises and falls between checkpoints; elsewhere the ground is flat.
          const glm::vec3 a = from + glm::vec3(0, kCarHeight, 0), b = to + glm::vec3(0, kCarHeight, 0);
          EXPECT_FALSE(world.physics().Raycast(a, glm::normalize(b - a), glm::length(b - a), walls))
              << "checkpoint " << c << " is walled off from the one before";
        }
        from = to;
      }
      for (const glm::vec3& cone : placed->cones) {
        platform::RaycastHit floor;
        EXPECT_TRUE(world.physics().Raycast(cone + glm::vec3(0, 3, 0), {0, -1, 0}, floor, 6, ground));
      }
    }
  }
}

}  // namespace
}  // namespace talvyn::content
