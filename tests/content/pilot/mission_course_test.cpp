// The course through a factory mission's checkpoints that `follow-road` takes before any road.

#include "content/pilot/mission_course.h"

#include <gtest/gtest.h>

#include "platform/math/rotation.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/missions/factory_mission.h"

namespace talvyn::pilot {
namespace {

// Gates off to the right, then back to the left, the last facing +x.
constexpr glm::vec3 kGates[] = {{10, 0, 50}, {-10, 0, 100}, {0, 0, 150}};

class MissionCourseTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::Object& root = world.CreateObject("FactoryMission");
    mission = &root.AddComponent<FactoryMission>();
    for (const glm::vec3& at : kGates) {
      platform::Object& gate = world.CreateObject(std::to_string(mission->nodes.size()), &root.transform());
      gate.transform().SetPositionAndRotation(at, platform::LookRotation({0, 0, 1}));
      mission->nodes.push_back(&gate.transform());
    }
    mission->nodes.back()->SetRotation(platform::LookRotation({1, 0, 0}));
  }

  platform::World world;
  FactoryMission* mission = nullptr;
};

TEST_F(MissionCourseTest, RunsFromTheCarThroughTheGatesStillAheadInOrderAndOnThroughTheLast) {
  mission->CurrentNode = 1;  // the first is behind the car
  const std::unique_ptr<Course> course = MissionCourse(world, {.position = {10, 0, 50}});
  ASSERT_TRUE(course);
  EXPECT_NEAR(course->Offset(kGates[1]), 0, 1e-3f);
  EXPECT_NEAR(course->Offset(kGates[2]), 0, 1e-3f);
  EXPECT_LT(course->Progress(kGates[1]), course->Progress(kGates[2]));
  // Beyond the last gate the course goes on the way that gate faces.
  const std::optional<glm::vec3> beyond = course->PointAhead(kGates[2], 20);
  ASSERT_TRUE(beyond);
  EXPECT_NEAR(beyond->x, 20, 1e-3f);
  EXPECT_NEAR(beyond->z, 150, 1e-3f);
}

TEST_F(MissionCourseTest, NoneOnceEveryGateIsPassedOrWithoutAMission) {
  mission->CurrentNode = 3;
  EXPECT_FALSE(MissionCourse(world, {}));
  platform::World empty;
  EXPECT_FALSE(MissionCourse(empty, {}));
}

}  // namespace
}  // namespace talvyn::pilot
