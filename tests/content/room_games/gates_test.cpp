// The gates that the room maps' race objects carry: ids that name every door and lock of a map once, and gates
// that stand in the way while closed.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/backgrounds/backgrounds.h"
#include "content/room_games/room_games.h"
#include "core/game/game_scope.h"
#include "online/room/games/door.h"
#include "online/room/games/lock.h"
#include "online/room/games/lock_lamp.h"
#include "online/room/room_maps.h"
#include "platform/math/rotation.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn::content {
namespace {

constexpr float kFrame = 1.0f / 60;

std::string RacePath(std::string_view map) { return "Race/" + std::string(map) + "/RaceFree"; }

TEST(Gates, NoTwoDoorsOrLocksOfARoomMapShareAnId) {
  platform::World world;
  GameScope scope{world};
  RegisterBackgrounds(world);
  int maps_with_gates = 0;
  for (std::string_view map : kRoomMaps) {
    if (!world.resources().FindTemplate(RacePath(map))) continue;  // a map still without its games
    SCOPED_TRACE(std::string(map));
    platform::Object* race = world.Instantiate(RacePath(map));
    ASSERT_TRUE(race);
    std::set<int> ids;
    const auto doors = race->GetComponentsInChildren<Door>(true);
    const auto locks = race->GetComponentsInChildren<Lock>(true);
    for (const Door* door : doors) EXPECT_TRUE(ids.insert(door->id()).second) << "door " << door->object().name();
    for (const Lock* lock : locks) {
      EXPECT_TRUE(ids.insert(lock->id()).second) << "lock " << lock->object().name();
      EXPECT_FALSE(lock->doors.empty());
    }
    maps_with_gates += locks.empty() ? 0 : 1;
    world.DestroyImmediate(*race);
  }
  EXPECT_GE(maps_with_gates, 1);
}

// One gate of each kind on open ground, a ray at bumper height through each gateway and a ball rolled at it.
class GateKinds : public ::testing::TestWithParam<room_games::Gate::Kind> {
 protected:
  bool WayBlocked() {
    const glm::vec3 forward = platform::Euler(0, kHeading, 0) * glm::vec3(0, 0, 1);
    for (float across : {-2.5f, 0.0f, 2.5f}) {
      const glm::vec3 side = platform::Euler(0, kHeading, 0) * glm::vec3(across, 0, 0);
      if (!world.physics().Raycast(kAt + side + glm::vec3(0, 0.5f, 0) - forward * 4.0f, forward, 8)) return false;
    }
    return true;
  }
  // How far past the gateway a ball rolled at it from 5 m before it gets in 2 s (m; below 0 it stayed out).
  float BallRolledThrough() {
    const glm::quat heading = platform::Euler(0, kHeading, 0);
    const glm::vec3 forward = heading * glm::vec3(0, 0, 1);
    platform::Object& ball = world.CreateObject("ball");
    ball.transform().SetPosition(kAt - forward * 5.0f + glm::vec3(0, kBallRadius + 0.01f, 0));
    ball.AddComponent<platform::SphereCollider>().SetRadius(kBallRadius);
    auto& body = ball.AddComponent<platform::Rigidbody>();
    body.SetMass(2);
    body.SetVelocity(forward * 12.0f);
    Run(2);
    const float past = glm::dot(ball.transform().position() - kAt, forward);
    world.DestroyImmediate(ball);
    return past;
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world.RunFrame(kFrame);
  }

  GateKinds() {
    constexpr float s = 100;  // m, half the ground's side
    auto& ground = world.CreateObject("ground").AddComponent<platform::MeshCollider>();
    ground.SetMesh({{-s, 0, -s}, {-s, 0, s}, {s, 0, -s}, {s, 0, s}}, {0, 1, 2, 2, 1, 3});
  }

  static constexpr float kBallRadius = 0.3f;  // m
  static constexpr glm::vec3 kAt{30, 0, -12};
  static constexpr float kHeading = 30;
  platform::World world;
  GameScope scope{world};
};

TEST_P(GateKinds, ClosedGateStopsWhatComesAtItAndItsLockOpensIt) {
  room_games::RegisterRaceFree(world, "gate_test",
                               {.gates = {{.at = kAt, .heading = kHeading, .kind = GetParam(), .lock = {24, 0, -16}}}});
  ASSERT_TRUE(world.Instantiate(RacePath("gate_test")));
  Run(0.2f);
  EXPECT_TRUE(WayBlocked());
  EXPECT_LT(BallRolledThrough(), 0);
  Lock* lock = world.FindObjectOfType<Lock>();
  ASSERT_TRUE(lock);
  EXPECT_EQ(lock->OnlineMode, Lock::LockOnlineMode::Online);
  lock->Switch(false);  // no room: it tells nobody
  Run(4);
  EXPECT_FALSE(WayBlocked());
  EXPECT_GT(BallRolledThrough(), 5);
  for (const auto& door : lock->doors) EXPECT_EQ(door->status, Door::DoorStatus::dsOpened);
  const auto* lamp = lock->GetComponent<LockLamp>();
  ASSERT_TRUE(lamp);
  EXPECT_TRUE(lamp->openLight->activeSelf());
  EXPECT_FALSE(lamp->closedLight->activeSelf());
  lock->Switch(false);
  Run(4);
  EXPECT_TRUE(WayBlocked());
}

INSTANTIATE_TEST_SUITE_P(AllKinds, GateKinds,
                         ::testing::Values(room_games::Gate::Kind::kBarrier, room_games::Gate::Kind::kSliding,
                                           room_games::Gate::Kind::kSwing));

}  // namespace
}  // namespace talvyn::content
