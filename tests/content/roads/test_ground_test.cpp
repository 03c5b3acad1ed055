// The test ground "polygon": a straight strip along +z from z = 0 with its measurement waiting for the first
// run, the car on the strip just short of the line, and a paved square beside it.
#include <gtest/gtest.h>

#include "content/roads/road_layers.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/ui/graphics/text.h"
#include "road_world_fixture.h"
#include "world/level/game_control.h"
#include "world/level/measure.h"

namespace talvyn::content {
namespace {

using platform::LayerBit;

TEST(TestGround, TheStripRunsStraightAlongZFromTheLineAndTheMeasurementWaitsForTheCar) {
  LoadedScene scene = LoadScene("polygon");
  platform::World& world = *scene.world;
  auto* measure = world.Find<Measure>("measure");
  ASSERT_NE(measure, nullptr);
  EXPECT_TRUE(measure->inited);
  ASSERT_NE(measure->laWait, nullptr);
  EXPECT_TRUE(measure->laWait->object().activeInHierarchy());
  ASSERT_NE(measure->la100kmh, nullptr);
  EXPECT_FALSE(measure->la100kmh->object().activeInHierarchy());
  // The car waits just short of z = 0, facing along +z.
  platform::Object* car = world.Find<GameControl>(GameControl::kObjectName)->car.get();
  ASSERT_NE(car, nullptr);
  EXPECT_LT(car->transform().position().z, 0);
  EXPECT_GT(car->transform().position().z, -15);
  EXPECT_GT(car->transform().forward().z, 0.99f);
  // Level road on every lane from the line to well past the kilometre.
  for (float z = 0; z < 1300; z += 2) {
    for (const float x : {-5.6f, -1.9f, 1.9f, 5.6f}) {
      platform::RaycastHit hit;
      ASSERT_TRUE(world.physics().Raycast({x, 2, z}, {0, -1, 0}, hit, 4, LayerBit(kRoadLayer))) << x << ", " << z;
      EXPECT_NEAR(hit.point.y, 0, 0.06f);
    }
  }
  // Room to play: a paved square on the strip's left.
  platform::RaycastHit square;
  ASSERT_TRUE(world.physics().Raycast({-120, 5, 60}, {0, -1, 0}, square, 10, LayerBit(kTerrainLayer)));
  EXPECT_NEAR(square.point.y, 0, 0.05f);
}

}  // namespace
}  // namespace talvyn::content
