/*
 * Builds the room server and its players in one process and moves them forward together. OpenRoom
 * must come first, as Join connects to the port the room was given. RunUntil is the one place
 * where the worlds' frames advance during a wait, and Join and the fences rest on it. Messages
 * from the room end up in each player's Inbox, and a fence tells a test when that inbox is
 * complete enough to check.
 */
#include "online/room/room_loopback.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>

#include "online/room/games/door.h"
#include "online/room/games/lock.h"
#include "online/room/lobby_codecs.h"
#include "online/room/room_maps.h"
#include "online/room/room_server.h"
#include "platform/net/net_identity.h"
#include "platform/net/tcp_transport.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace room_test {

namespace {

using namespace std::chrono_literals;

// Registers the car under the same name on both sides; recording is set for the server's world,
// whose copy notes the creation message.
void AddTestCar(platform::World& world, bool recording) {
  world.resources().AddTemplate(kCar, [recording](platform::Object& root) {
    root.AddComponent<platform::NetIdentity>();
    if (recording) root.AddComponent<RecordingCar>();
  });
}

// The test map's solid ground: a slab whose top is at height 0.
void AddGround(platform::Object& root) {
  // The box is 1 high and its centre lies at -0.5, so it reaches from -1 to 0.
  platform::Object& ground = root.world().CreateObject("Ground", &root.transform());
  ground.transform().SetLocalPosition({0, -0.5f, 0});
  ground.AddComponent<platform::BoxCollider>().SetSize({400, 1, 400});
}

// Names the places by index, "Place0", "Place1" and so on, in the order of the vector.
void AddPlaces(platform::Object& race, const std::vector<glm::vec3>& at) {
  platform::World& world = race.world();
  platform::Object& places = world.CreateObject("Places", &race.transform());
  for (std::size_t i = 0; i < at.size(); ++i) {
    world.CreateObject("Place" + std::to_string(i), &places.transform()).transform().SetLocalPosition(at[i]);
  }
}

void AddGate(platform::Object& race) {
  platform::World& world = race.world();
  platform::Object& gates = world.CreateObject("Gates", &race.transform());
  platform::Object& leaf = world.CreateObject("Leaf", &gates.transform());
  leaf.transform().SetLocalPosition({5, 0, 5});
  auto& door = leaf.AddComponent<talvyn::Door>();
  door.status = talvyn::Door::DoorStatus::dsClosed;
  door.rotateLocalEulerDelta = {0, 90, 0};
  auto& lock = world.CreateObject("LockPost", &race.transform()).AddComponent<talvyn::Lock>();
  using Action = talvyn::Lock::LockAction;
  // The lock refers to the door built just above; both hang under the same race object.
  lock.doors = {&door};
  lock.program = {Action::Open, Action::endAction, Action::Close, Action::endAction, Action::cmdBack4pos};
}

void AddBall(platform::Object& race, glm::vec3 at) {
  platform::Object& ball = race.world().CreateObject("ball", &race.transform());
  ball.transform().SetLocalPosition(at);
  ball.AddComponent<platform::SphereCollider>().SetRadius(0.5f);
  ball.AddComponent<platform::Rigidbody>().SetMass(1);
  ball.AddComponent<TestBall>();
}

// The map is captured by value, and again by each template, because the templates are built after
// this function has returned. The background holds ground and start points, the race object the
// room games. Parts the map does not ask for are not created at all, not even as empty parents.
talvyn::ServerMapContent ContentOf(TestMap map) {
  return [map = std::move(map)](platform::World& copy, std::string_view name) {
    const std::string prefix(name);
    copy.resources().AddTemplate("Backgrounds/" + prefix + "/Background", [map](platform::Object& root) {
      AddGround(root);
      for (std::size_t i = 0; i < map.startPoints.size(); ++i) {
        root.world()
            .CreateObject(talvyn::StartPointName(static_cast<int>(i)), &root.transform())
            .transform()
            .SetLocalPosition(map.startPoints[i]);
      }
    });
    copy.resources().AddTemplate("Race/" + prefix + "/RaceFree", [map](platform::Object& race) {
      if (!map.bonusPlaces.empty()) AddPlaces(race, map.bonusPlaces);
      if (map.gate) AddGate(race);
      if (map.ball) AddBall(race, *map.ball);
      if (map.chicken) race.world().CreateObject("chicken0", &race.transform()).AddComponent<TestChicken>();
      if (map.dragzone) race.world().CreateObject("Dragzone1", &race.transform()).AddComponent<TestZone>();
    });
  };
}

talvyn::RoomClockHost* RoomOf(platform::World& world) {
  return world.Find<talvyn::RoomClockHost>("TalvynNetworkManager");
}

// The handler keeps a reference to the list, so the Inbox must not move while messages can come
// in.
template <class T>
void Keep(platform::NetManager& net, std::vector<T>& into) {
  net.RegisterClientHandler<T>([&into](const T& message) { into.push_back(message); });
}

void KeepAll(platform::NetManager& net, Inbox& inbox) {
  Keep(net, inbox.times);
  Keep(net, inbox.bonuses);
  Keep(net, inbox.bonusPlaces);
  Keep(net, inbox.caughtChickens);
  Keep(net, inbox.chickens);
  Keep(net, inbox.balls);
  Keep(net, inbox.doors);
  Keep(net, inbox.locks);
  Keep(net, inbox.lockActions);
  Keep(net, inbox.leaves);
  // Like the game, a player leaves the room when it is told to.
  net.RegisterClientHandler<L::ServerStopping>([&net, &inbox](const L::ServerStopping& stop) {
    inbox.stops.push_back(stop);
    net.StopClient();
  });
  Keep(net, inbox.messages);
  Keep(net, inbox.forces);
  Keep(net, inbox.impulses);
}

// A client manager that notes when its connection ends.
class TestClient : public platform::NetManager {
 public:
  // Join's waits also look at this flag, so a connection that ends early cuts them short.
  void OnClientDisconnect() override {
    if (player) player->disconnected = true;
  }
  Player* player = nullptr;
};

}  // namespace

void TestChicken::Update() {
  // Moves before reading the position, so the report includes this frame's step, about 0.017 m at
  // 60 frames a second.
  transform().Translate({kSpeed * world().time().deltaTime, 0, 0}, platform::Space::kWorld);
  const glm::vec3 at = transform().position();
  if (talvyn::RoomClockHost* room = RoomOf(world()); room && room->hostingRoom()) {
    room->SendChickenPosition(0, at.x, at.y, at.z, 90);
  }
}

void TestZone::Update() {
  talvyn::RoomClockHost* room = RoomOf(world());
  if (!room) return;
  // A clock of 0.98 gives phase 0 and 1.01 gives 1. As phase_ starts at -1, the first update that
  // finds a room counts as a change too.
  const double phase = std::floor(room->roomClock());
  if (phase == phase_) return;
  phase_ = phase;
  changes.push_back(room->roomClock());
  if (room->hostingRoom()) room->SendServerTimeToAllClients();
}

// Counts every networked object in this player's world, other players' cars included.
std::size_t Player::spawnedCount() const { return world->FindObjectsOfType<platform::NetIdentity>().size(); }

L::CreatePlayer Creation(int id, std::string nick) {
  return L::CreatePlayer{.id = id, .pos = {1, 0, 2}, .prefab_name = kCar, .nick = std::move(nick)};
}

RoomTest::RoomTest() = default;

RoomTest::~RoomTest() {
  players_.clear();
  server_world_.reset();
}

void RoomTest::OpenRoom(int max_players, TestMap map) {
  server_world_ = std::make_unique<platform::World>();
  AddTestCar(*server_world_, true);
  platform::Object& object = server_world_->CreateObject("RoomServer");
  object.AddComponent<platform::TcpTransport>();
  room_ = &object.AddComponent<talvyn::DedicatedRoom>();
  server_world_->RunFrame(kFrame);
  const std::optional<std::string> failed = room_->Open({.map = "polygon_online",
                                                         .name = "Test",
                                                         .maxPlayers = max_players,
                                                         .port = 0,
                                                         .mapContent = ContentOf(std::move(map))});
  // The text is read just when the check fails, so an empty optional is not dereferenced.
  ASSERT_FALSE(failed) << *failed;
}

platform::World& RoomTest::copy() { return room_->room()->map().world(); }

Player& RoomTest::Join(int id) {
  // Allocated on its own so that its address stays the same when players_ grows: the client, the
  // message handlers and the reference returned to the test all point at it.
  auto player = std::make_unique<Player>();
  player->world = std::make_unique<platform::World>();
  AddTestCar(*player->world, false);
  platform::Object& object = player->world->CreateObject("TalvynNetworkManager");
  auto& tcp = object.AddComponent<platform::TcpTransport>();
  auto& client = object.AddComponent<TestClient>();
  client.player = player.get();
  player->net = &client;
  player->world->RunFrame(kFrame);
  // Codecs, handlers and the car template are in place before StartClient, so the first messages
  // find them.
  talvyn::RegisterLobbyCodecs(client.codecs());
  KeepAll(client, player->inbox);
  client.RegisterSpawnable(kCar);
  client.networkAddress = "127.0.0.1";
  tcp.port = room_->port();
  client.StartClient();
  // The player must be in players_ before the first wait, because RunUntil runs frames for the
  // players listed there and for no others.
  Player& joined = *players_.emplace_back(std::move(player));
  // A player the room turns away ends the wait as well; the test then finds disconnected set
  // instead of waiting for the time limit.
  EXPECT_TRUE(RunUntil([&] { return client.clientConnected() || joined.disconnected; }));
  client.ClientReady();
  // Id 0 means connected and ready but without a created player.
  if (id != 0) {
    client.SendToServer(Creation(id));
    EXPECT_TRUE(RunUntil([&] { return joined.spawnedCount() > 0 || joined.disconnected; }));
  }
  return joined;
}

// The condition is tested before any frame runs, so one that already holds costs nothing. The
// limit is 20 s of real time, while the worlds advance by fixed frames: 60 rounds are one
// simulated second, however long they take.
bool RoomTest::RunUntil(const std::function<bool()>& done) {
  const auto give_up = std::chrono::steady_clock::now() + 20s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    if (server_world_) server_world_->RunFrame(kFrame);
    for (auto& player : players_) player->world->RunFrame(kFrame);
    // Gives the loopback sockets a moment to deliver between rounds.
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

void RoomTest::Fence(Player& player) {
  // The room answers in order on each connection, and handles one client's messages in the order they came:
  // once the answer to a later question is in, whatever the room sent before it is in too.
  const int marker = --next_marker_;
  player.net->SendToServer(L::DoorGetStatusToServer{.doorId = marker, .playerId = 0});
  const auto answered = [&] {
    return std::any_of(player.inbox.doors.begin(), player.inbox.doors.end(),
                       [&](const auto& door) { return door.doorId == marker; });
  };
  EXPECT_TRUE(RunUntil(answered));
  // Takes the fence's own answer out again, so tests that count door messages see just real ones.
  std::erase_if(player.inbox.doors, [&](const auto& door) { return door.doorId == marker; });
}

void RoomTest::FenceAll() {
  // The first round makes sure the room has handled what each player sent; the second that what it relayed
  // because of it has arrived everywhere.
  for (int round = 0; round < 2; ++round) {
    for (auto& player : players_) {
      // A player who has gone would get no answer, and the fence would run into the time limit and
      // fail.
      if (!player->disconnected) Fence(*player);
    }
  }
}

}  // namespace room_test
