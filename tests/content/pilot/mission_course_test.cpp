// The pilot's way through a mission: from the car through the checkpoints still to pass, in order, never back
// through one already passed, and on through the last the way it faces, so that the car drives into it.
#include "content/pilot/mission_course.h"

#include <gtest/gtest.h>

#include "content/pilot/road_follower.h"
#include "platform/math/rotation.h"
#include "platform/scene/world.h"
#include "world/missions/factory_mission.h"

namespace talvyn::pilot {
namespace {

TEST(MissionCourse, RunsFromTheCarThroughTheCheckpointsLeftInOrderAndOnThroughTheLast) {
  platform::World world;
  CarPose car;
  EXPECT_EQ(MissionCourse(world, car), nullptr);  // no mission
  platform::Object& root = world.CreateObject(FactoryMission::kObjectName);
  auto& mission = root.AddComponent<FactoryMission>();
  // "0" is passed, off to the left; "1" lies ahead of the car; "2" to the right of it, facing +x.
  for (const glm::vec3& at : {glm::vec3(-20, 0, 20), glm::vec3(0, 0, 40), glm::vec3(30, 0, 40)}) {
    platform::Object& node = world.CreateObject(std::to_string(mission.nodes.size()), &root.transform());
    node.transform().SetPositionAndRotation(at, platform::LookRotation({1, 0, 0}));
    mission.nodes.push_back(&node.transform());
  }
  mission.CurrentNode = 1;
  const std::unique_ptr<Course> course = MissionCourse(world, car);
  ASSERT_NE(course, nullptr);
  // Straight from the car to "1", not by way of "0".
  EXPECT_NEAR(course->Offset({0, 0, 20}), 0, 0.01f);
  EXPECT_NEAR(course->Progress({0, 0, 20}), 20, 0.01f);
  // Then across to "2", and on through it.
  const std::optional<glm::vec3> beyond = course->PointAhead({15, 0, 40}, 25);
  ASSERT_TRUE(beyond);
  EXPECT_NEAR(beyond->z, 40, 0.01f);
  EXPECT_GT(beyond->x, 35);
  // Once every checkpoint is passed there is no course.
  mission.CurrentNode = 3;
  EXPECT_EQ(MissionCourse(world, car), nullptr);
}

}  // namespace
}  // namespace talvyn::pilot
