// The room server's copy of a real room map, built from the game's own content.
#include "content/room_games/server_map_content.h"

#include <gtest/gtest.h>

#include <string>

#include "content/cars/car_template.h"
#include "core/helpers/game_fixture.h"
#include "online/room/server_map/server_map.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn::testing {
namespace {

TEST(ServerMapContentTest, TheTestGroundsCopyIsItsSolidGroundAndItsRaceWithNothingToDraw) {
  ServerMap map("polygon_online", content::RegisterServerMap, {});
  ::testing::Test::RecordProperty("build_ms", std::to_string(map.buildMilliseconds()));
  platform::World& copy = map.world();
  platform::Object* ground = copy.Find("Background");
  ASSERT_NE(ground, nullptr);
  EXPECT_NE(copy.Find("RaceFree"), nullptr);
  EXPECT_TRUE(ground->GetComponentsInChildren<platform::MeshRenderer>(true).empty());
  platform::RaycastHit hit;
  for (glm::vec3 from : {glm::vec3(0, 50, 0), glm::vec3(150, 50, -150)}) {
    ASSERT_TRUE(copy.physics().Raycast(from, {0, -1, 0}, hit, 100)) << from.x;
    EXPECT_NEAR(hit.point.y, 0, 0.01f);
  }
  EXPECT_GE(copy.physics().NameToLayer("Terrain"), 0);  // the chickens find their ground by it
}

// A car as the room program keeps it, in the server's own world, and its stand-in in the copy.
class CarStandInTest : public GameTest {
 protected:
  CarStandInTest() { content::RegisterCarTemplates(world, {.looks = false}); }
};

TEST_F(CarStandInTest, TakesTheCarsBodyShapeAndLayerAndFollowsItUntilThePlayerLeaves) {
  ServerMap map("polygon_online", content::RegisterServerMap, {});
  platform::Object* car = world.Instantiate("Uaz", {3, 0, 4}, glm::quat(1, 0, 0, 0));
  ASSERT_NE(car, nullptr);
  car->SetName("car_7");
  map.FollowCar(7, *car);

  platform::Object* stand_in = map.world().Find("car_7");
  ASSERT_NE(stand_in, nullptr);
  EXPECT_EQ(stand_in->layer(), car->layer());
  const auto boxes = stand_in->GetComponentsInChildren<platform::BoxCollider>();
  const auto car_boxes = car->GetComponentsInChildren<platform::BoxCollider>();
  ASSERT_EQ(boxes.size(), car_boxes.size());
  ASSERT_FALSE(boxes.empty());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(boxes[i]->size(), car_boxes[i]->size());
    EXPECT_EQ(boxes[i]->center(), car_boxes[i]->center());
  }

  car->transform().SetPosition({3, 0, 9});
  for (int frame = 0; frame < 3; ++frame) map.Step(1.0f / 30);
  EXPECT_NEAR(stand_in->transform().position().z, 9, 0.01f);

  map.ForgetCar(7);
  EXPECT_EQ(map.world().Find("car_7"), nullptr);
}

}  // namespace
}  // namespace talvyn::testing
