// The pilot's way through a mission: from the car through the checkpoints still to pass, in the order of their
// names, never back through one already passed, and on past the last so that the car drives into it.
#include "content/pilot/mission_course.h"

#include <gtest/gtest.h>

#include "content/pilot/road_follower.h"
#include "platform/scene/world.h"

namespace talvyn::pilot {
namespace {

TEST(MissionCourse, RunsFromTheCarThroughTheCheckpointsLeftInOrderAndOnPastTheLast) {
  platform::World world;
  CarPose car;
  EXPECT_EQ(MissionCheckpointCourse(world, car), nullptr);  // no mission
  platform::Object& mission = world.CreateObject("FactoryMission");
  // Made out of order, with a cone among them: "0" is passed (hidden) off to the left, "1" is shown ahead of the
  // car, "2" waits hidden to the right of it.
  struct Node {
    const char* name;
    glm::vec3 at;
    bool shown;
  };
  for (const Node& node : {Node{"2", {30, 0, 40}, false}, Node{"Cone", {5, 0, 5}, true}, Node{"0", {-20, 0, 20}, false},
                           Node{"1", {0, 0, 40}, true}}) {
    platform::Object& object = world.CreateObject(node.name, &mission.transform());
    object.transform().SetPosition(node.at);
    object.SetActive(node.shown);
  }
  const std::unique_ptr<Course> course = MissionCheckpointCourse(world, car);
  ASSERT_NE(course, nullptr);
  // Straight from the car to "1", not by way of "0".
  EXPECT_NEAR(course->Offset({0, 0, 20}), 0, 0.01f);
  EXPECT_NEAR(course->Progress({0, 0, 20}), 20, 0.01f);
  // Then across to "2", and on past it the same way.
  const std::optional<glm::vec3> beyond = course->PointAhead({15, 0, 40}, 20);
  ASSERT_TRUE(beyond);
  EXPECT_NEAR(beyond->z, 40, 0.01f);
  EXPECT_GT(beyond->x, 30.5f);
  // Once every checkpoint is passed there is no course.
  world.Find("1")->SetActive(false);
  EXPECT_EQ(MissionCheckpointCourse(world, car), nullptr);
}

}  // namespace
}  // namespace talvyn::pilot
