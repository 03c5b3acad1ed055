#include "online/room/room_loopback.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "online/room/lobby_codecs.h"
#include "online/room/room_server.h"
#include "platform/net/net_identity.h"
#include "platform/net/tcp_transport.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace room_test {

namespace {

using namespace std::chrono_literals;

constexpr float kFrame = 1.0f / 60;  // s

void AddTestCar(platform::World& world, bool recording) {
  world.resources().AddTemplate(kCar, [recording](platform::Object& root) {
    root.AddComponent<platform::NetIdentity>();
    if (recording) root.AddComponent<RecordingCar>();
  });
}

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
  void OnClientDisconnect() override {
    if (player) player->disconnected = true;
  }
  Player* player = nullptr;
};

}  // namespace

std::size_t Player::spawnedCount() const { return world->FindObjectsOfType<platform::NetIdentity>().size(); }

L::CreatePlayer Creation(int id, std::string nick) {
  return L::CreatePlayer{.id = id, .pos = {1, 0, 2}, .prefab_name = kCar, .nick = std::move(nick)};
}

RoomTest::RoomTest() = default;

RoomTest::~RoomTest() {
  players_.clear();
  server_world_.reset();
}

void RoomTest::OpenRoom(int max_players, std::vector<glm::vec3> bonus_places) {
  server_world_ = std::make_unique<platform::World>();
  AddTestCar(*server_world_, true);
  if (!bonus_places.empty()) {
    server_world_->resources().AddTemplate("Race/polygon_online/RaceFree", [bonus_places](platform::Object& root) {
      platform::Object& places = root.world().CreateObject("Places", &root.transform());
      for (std::size_t i = 0; i < bonus_places.size(); ++i) {
        platform::Object& place = root.world().CreateObject("Place" + std::to_string(i), &places.transform());
        place.transform().SetLocalPosition(bonus_places[i]);
      }
    });
  }
  platform::Object& object = server_world_->CreateObject("RoomServer");
  object.AddComponent<platform::TcpTransport>();
  room_ = &object.AddComponent<talvyn::DedicatedRoom>();
  server_world_->RunFrame(kFrame);
  const std::optional<std::string> failed =
      room_->Open({.map = "polygon_online", .name = "Test", .maxPlayers = max_players, .port = 0});
  ASSERT_FALSE(failed) << *failed;
}

Player& RoomTest::Join(int id) {
  auto player = std::make_unique<Player>();
  player->world = std::make_unique<platform::World>();
  AddTestCar(*player->world, false);
  platform::Object& object = player->world->CreateObject("TalvynNetworkManager");
  auto& tcp = object.AddComponent<platform::TcpTransport>();
  auto& client = object.AddComponent<TestClient>();
  client.player = player.get();
  player->net = &client;
  player->world->RunFrame(kFrame);
  talvyn::RegisterLobbyCodecs(client.codecs());
  KeepAll(client, player->inbox);
  client.RegisterSpawnable(kCar);
  client.networkAddress = "127.0.0.1";
  tcp.port = room_->port();
  client.StartClient();
  Player& joined = *players_.emplace_back(std::move(player));
  EXPECT_TRUE(RunUntil([&] { return client.clientConnected() || joined.disconnected; }));
  client.ClientReady();
  if (id != 0) {
    client.SendToServer(Creation(id));
    EXPECT_TRUE(RunUntil([&] { return joined.spawnedCount() > 0 || joined.disconnected; }));
  }
  return joined;
}

bool RoomTest::RunUntil(const std::function<bool()>& done) {
  const auto give_up = std::chrono::steady_clock::now() + 20s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    if (server_world_) server_world_->RunFrame(kFrame);
    for (auto& player : players_) player->world->RunFrame(kFrame);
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
  std::erase_if(player.inbox.doors, [&](const auto& door) { return door.doorId == marker; });
}

void RoomTest::FenceAll() {
  // The first round makes sure the room has handled what each player sent; the second that what it relayed
  // because of it has arrived everywhere.
  for (int round = 0; round < 2; ++round) {
    for (auto& player : players_) {
      if (!player->disconnected) Fence(*player);
    }
  }
}

}  // namespace room_test
