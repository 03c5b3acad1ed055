#pragma once
// A room on loopback for the room server's tests: the room program's manager in a world of its own, and players,
// each a client of the networking library in its own world, that keep every room message the room sends them.
// Both sides know one small networked car template, "Uaz", whose server copy writes down what it was given.
// The room's own copy of its map is built from a small test map: a flat ground and what the test asks for of
// bonus places, a gate with its lock, a ball, a chicken that walks and reports as a master does, and a drag zone
// whose phase changes every second of the room clock.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/room/dedicated_room.h"
#include "online/room/lobby_utils.h"
#include "online/room/map_object_links.h"
#include "online/room/room_car.h"
#include "platform/net/net_manager.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace room_test {

using L = talvyn::LobbyUtils;

inline constexpr const char* kCar = "Uaz";
inline constexpr float kFrame = 1.0f / 60;  // s, of every world

// The server copy of the test car: what the player-creation message gave it.
class RecordingCar : public platform::Component, public talvyn::RoomCar {
 public:
  void TakePlayerCreation(const L::CreatePlayer& message) override { taken = message; }
  L::CreatePlayer taken;
};

// Every room message a player received, by type.
struct Inbox {
  std::vector<L::SetRoomTime> times;
  std::vector<L::PlayerGetBonusToClients> bonuses;
  std::vector<L::AllBonusPos> bonusPlaces;
  std::vector<L::PlayerHitChicken> caughtChickens;
  std::vector<L::ChickenPosToClient> chickens;
  std::vector<L::BallPosToClient> balls;
  std::vector<L::DoorGetStatusToClient> doors;
  std::vector<L::LockGetStatusToClient> locks;
  std::vector<L::LockActionToClient> lockActions;
  std::vector<L::PlayerLeaveRoom> leaves;
  std::vector<L::ServerStopping> stops;
  std::vector<L::TalvynMessageToClient> messages;
  std::vector<L::HitForce> forces;
  std::vector<L::HitImpulse> impulses;
};

// The test map's parts that stand in for the room games still to come.
class TestBall : public platform::Component, public talvyn::RoomBall {
 public:
  void GetModelPos(glm::vec3) override {}
};

// Walks along +x at kSpeed and tells the room where it is every frame, as a master chicken does.
class TestChicken : public platform::Component {
 public:
  static constexpr float kSpeed = 1;  // m/s
  void Update() override;
};

// Changes phase at every whole second of the room clock and, being the room's copy, tells the clients.
class TestZone : public platform::Component {
 public:
  void Update() override;
  std::vector<double> changes;  // the room clock at each change, s
 private:
  double phase_ = -1;
};

struct TestMap {
  std::vector<glm::vec3> bonusPlaces;
  bool gate = false;  // "Gates/Leaf", a door that swings open, and "LockPost", its lock: open, then close
  std::optional<glm::vec3> ball;
  bool chicken = false;  // "chicken0", from the origin
  bool dragzone = false;
  std::vector<glm::vec3> startPoints;  // "StartPos0" ... on the map's ground
};

struct Player {
  std::unique_ptr<platform::World> world;
  platform::NetManager* net = nullptr;
  Inbox inbox;
  bool disconnected = false;

  // The networked objects this player has been sent (cars).
  std::size_t spawnedCount() const;
};

// A player-creation message for user `id` in the test car.
L::CreatePlayer Creation(int id, std::string nick = "Driver");

class RoomTest : public ::testing::Test {
 protected:
  RoomTest();
  ~RoomTest() override;

  // The room, on map "polygon_online", whose copy is built from `map`.
  void OpenRoom(int max_players = 10, TestMap map = {});
  talvyn::DedicatedRoom& room() { return *room_; }
  // The room's own copy of its map.
  platform::World& copy();
  // A player whose connection is up and ready; with an id, it has created its player too.
  Player& Join(int id = 0);
  // Frames of every world until `done` holds; false after a generous while.
  bool RunUntil(const std::function<bool()>& done);
  // Until everything the room had sent the player before now has arrived (and, for FenceAll, every player).
  // Call it after the other player's messages it should have seen were sent.
  void Fence(Player& player);
  void FenceAll();

  std::unique_ptr<platform::World> server_world_;
  talvyn::DedicatedRoom* room_ = nullptr;
  std::vector<std::unique_ptr<Player>> players_;
  int next_marker_ = -1000000;  // door ids that no map has, for fences
};

}  // namespace room_test
