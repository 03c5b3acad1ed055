// The room server's copy of a real room map, built from the game's own content.
#include "content/room_games/server_map_content.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/backgrounds/background_list.h"
#include "content/cars/car_template.h"
#include "core/helpers/game_fixture.h"
#include "online/room/map_object_links.h"
#include "online/room/room_maps.h"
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

TEST(ServerMapContentTest, TheTestGroundsGamesRunInTheCopy) {
  double clock = 0;
  int clocks_sent = 0;
  ServerMap map("polygon_online", content::RegisterServerMap,
                {.roomClock = [&clock] { return clock; }, .sendClock = [&clocks_sent] { ++clocks_sent; }});
  platform::World& copy = map.world();
  EXPECT_GT(map.bonusPlaces().size(), static_cast<std::size_t>(ServerMap::kBonusCount));
  // Every door and lock answers to its own id: no two share one.
  const auto doors = copy.FindObjectsOfType<RoomDoor>();
  const auto locks = copy.FindObjectsOfType<RoomLock>();
  EXPECT_FALSE(locks.empty());
  for (RoomDoor* door : doors) EXPECT_EQ(map.FindDoor(door->id()), door);
  for (RoomLock* lock : locks) EXPECT_EQ(map.FindLock(lock->id()), lock);

  // The drag strip's phase changes with the room clock, and each change sends the clock to the players.
  ASSERT_NE(copy.Find("Dragzone1"), nullptr);
  map.Step(0.02f);
  const int sent_before = clocks_sent;
  for (int second = 0; second < 130; ++second) {
    clock = second + 0.5;
    map.Step(0.02f);
  }
  // From red at the start: yellow at second 51, green at 54, red at 90 (30 into the next minute), yellow at 111
  // and green at 114.
  EXPECT_EQ(clocks_sent - sent_before, 5);
}

// The room places a joining car by the map's start points: each map's copy has all ten, on its ground.
TEST(ServerMapContentTest, EveryRoomMapsCopyHasItsStartPointsOnItsGround) {
  for (const auto& kind : content::backgrounds::kBackgroundKinds) {
    if (kind.ground == nullptr) continue;
    const std::string name(kind.name);
    ServerMap map(name, content::RegisterServerMap, {});
    ASSERT_EQ(map.startPoints().size(), static_cast<std::size_t>(kRoomStartPoints)) << name;
    for (const glm::vec3& point : map.startPoints()) {
      constexpr float kAbove = 3;  // m: a start point stands a little above its ground, for the car to drop
      platform::RaycastHit hit;
      ASSERT_TRUE(map.world().physics().Raycast(point + glm::vec3(0, kAbove, 0), {0, -1, 0}, hit, 2 * kAbove))
          << name << " at " << point.x << ", " << point.z;
    }
  }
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

TEST_F(CarStandInTest, OnTheTestGroundTheHensWalkAsTheRoomsMastersAndACarDrivingIntoTheBallRollsIt) {
  std::map<int, std::vector<glm::vec3>> hens;
  ServerMap map("polygon_online", content::RegisterServerMap,
                {.chickenMoved = [&hens](int id, glm::vec3 at, float) { hens[id].push_back(at); }});
  const std::optional<glm::vec3> ball_at = map.Ball();
  ASSERT_TRUE(ball_at);

  // A car that stands in front of the ball drives through where it lies, at 8 m/s.
  constexpr float kSpeed = 8, kFrame = 1.0f / 30;
  glm::vec3 at = *ball_at + glm::vec3(0, 0, -8);
  at.y = 0;
  platform::Object* car = world.Instantiate("Uaz", at, glm::quat(1, 0, 0, 0));
  ASSERT_NE(car, nullptr);
  map.FollowCar(1, *car);
  // Ball and car wait a while first, long enough for the physics to let both sleep.
  for (float t = 0; t < 5; t += kFrame) map.Step(kFrame);
  for (float t = 0; t < 3; t += kFrame) {
    at.z += kSpeed * kFrame;
    car->transform().SetPosition(at);
    map.Step(kFrame);
  }
  const glm::vec3 rolled = *map.Ball();
  EXPECT_GT(rolled.z, ball_at->z + 5);      // ahead of the car, which has gone 16 m on
  EXPECT_NEAR(rolled.y, ball_at->y, 0.3f);  // still on the ground

  ASSERT_EQ(hens.size(), 3u);
  for (const auto& [id, moves] : hens) {
    ASSERT_FALSE(moves.empty()) << id;
    EXPECT_NE(moves.front(), moves.back()) << id;  // each hen walked
    EXPECT_NEAR(moves.back().y, 0, 0.5f) << id;    // on the pad, not fallen through it
  }
}

}  // namespace
}  // namespace talvyn::testing
