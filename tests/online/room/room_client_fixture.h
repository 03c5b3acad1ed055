#pragma once
// The room client in a garage in small, against a room server made of a bare network manager in a second
// world, over real loopback sockets. The server records what reaches it and sends whatever a test asks.

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "garage/hub/hub_fixture.h"
#include "online/room/lobby_codecs.h"
#include "online/room/map_object_links.h"
#include "online/room/room_maps.h"
#include "online/room/room_player_links.h"
#include "online/room/server_shutdown.h"
#include "online/room/talvyn_network_manager.h"
#include "platform/net/net_manager.h"
#include "platform/net/tcp_transport.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"
#include "support/net_games.h"
#include "world/hud/control.h"
#include "world/hud/user_message.h"
#include "world/level/game_control.h"

namespace talvyn::testing {

// The account side of the hub: a logged-in player.
class TestAccount : public platform::Component, public GarageOnline {
 public:
  int id = 7;
  std::string name = "bob";

  void LoadLoginDataFromDevice() override {}
  std::string SavedPassword() const override { return {}; }
  void GetActiveSettings() override {}
  int userId() const override { return id; }
  bool userLoaded() const override { return true; }
  std::string userName() const override { return name; }
  bool ShowUpdPromo() const override { return false; }
  std::string UpdString() const override { return {}; }
  void OnlinePageShown(GarageMode) override {}
  void OnlineUpdate(GarageMode) override {}
  void OnlineCommand(std::string_view) override {}
  void GetMaxId() override {}
  void LoadRace() override {}
  void LoadRoomObjects() override {}
  void SetServerRandomName() override {}
  void GoToStars() override {}
  NewAccount AddedAccount() const override { return {}; }
  void StoreLogin(const std::string&, const std::string&) override {}
  platform::Routine SetUserRespect(int, std::string, int, std::function<void()>) override { co_return; }
};

// Another player's networked car, as far as the room client reads it.
class TestCar : public platform::Component, public RoomPlayerCar {
 public:
  int owner = 0;
  std::string nick;
  std::vector<glm::vec3> forces;

  int ownerId() const override { return owner; }
  std::string ownerNick() const override { return nick; }
  void TargetApplyForce(int, glm::vec3, glm::vec3 force) override { forces.push_back(force); }
};

class TestDoor : public platform::Component, public RoomDoor {
 public:
  int door = 0;
  int id() const override { return door; }
  void SetImmeadiately(bool) override {}
  bool isOpened() const override { return false; }
};

class TestLock : public platform::Component, public RoomLock {
 public:
  int lock = 0;
  int step = 0;
  int id() const override { return lock; }
  int actionPos() const override { return step; }
  void SetActionPos(int actionPos) override { step = actionPos; }
  void DoActionAtPos(int actionPos, bool) override { step = actionPos; }
  void UpdateHandleLabel() override {}
};

class RoomClientTest : public HubTest {
 protected:
  static constexpr int kOwnId = 7;

  RoomClientTest() {
    RegisterLobbyCodecs(server->codecs());
    Record<LobbyUtils::DoorGetStatusToServer>([](const auto& m) { return "door " + std::to_string(m.doorId); });
    Record<LobbyUtils::LockGetStatusToServer>([](const auto& m) { return "lock " + std::to_string(m.lockId); });
    Record<LobbyUtils::CreatePlayer>([this](const auto& m) {
      created.push_back(m);
      return std::string("create");
    });
    Record<LobbyUtils::TalvynMessageToServer>([this](const auto& m) {
      general.push_back(m);
      return std::string("general");
    });
  }

  // The garage on its menu with the room client, the level controller and the HUD's message list, as the
  // garage scene builds them; the Online page has stored the online flag.
  void MakeGarage() {
    plainSettings().SetInt("FirstControlSetup", 1);
    plainSettings().SetInt("SubsInfoShow", 1);
    world.resources().AddTemplate(ServerShutdown::kTemplate,
                                  [](platform::Object& root) { root.AddComponent<ServerShutdown>(); });
    world.resources().AddTemplate("GUI/UserMessage", [](platform::Object& root) {
      platform::Object& words = root.world().CreateObject("Text", &root.transform());
      root.AddComponent<UserMessage>().text = words.AddComponent<platform::Text>();
    });
    for (int i = 0; i < kRoomStartPoints; ++i) {
      world.CreateObject(StartPointName(i)).transform().SetPosition({10.0f * i, 0, 0});
    }
    platform::Object& hud_object = world.CreateObject(Control::kObjectName);
    hud = &hud_object.AddComponent<Control>();
    hud->userMessagesContent = world.CreateObject("UserMessages").transform();
    platform::Object& level = world.CreateObject(GameControl::kObjectName);
    MakeHub([](platform::Object& hub_object) { hub_object.AddComponent<TestAccount>(); });
    hub->gc = &level.AddComponent<GameControl>();
    level.SetActive(false);
    platform::Object& client_object = world.CreateObject(TalvynNetworkManager::kObjectName);
    client_object.AddComponent<platform::TcpTransport>();
    client = &client_object.AddComponent<TalvynNetworkManager>();
    Frames(30);
    T4::SetOnline(true);
  }

  // Joins the room as the room list does: connect, the map's status requests, then the connection comes up.
  void Join() {
    room.StartServer();
    MakeGarage();
    Door(1);
    Door(2);
    Lock(5);
    client->ConnectRoom("127.0.0.1", server->transport()->serverPort());
    hub->SwitchMode(GarageMode::OnlineGame);
    client->LoadRoomObjects();
    ASSERT_TRUE(RunUntil([this] { return !created.empty(); }));
    for (platform::NetConnection* c : server->connections()) player = c->id;
  }

  // The second world's manager as another player's game: a client that takes every room message the server
  // may send, and records the clock and the stop notice.
  void JoinAsGuest(std::uint16_t port) {
    Ignore<LobbyUtils::PlayerGetBonusToClients, LobbyUtils::AllBonusPos, LobbyUtils::PlayerHitChicken,
           LobbyUtils::ChickenPosToClient, LobbyUtils::BallPosToClient, LobbyUtils::DoorGetStatusToClient,
           LobbyUtils::LockGetStatusToClient, LobbyUtils::LockActionToClient, LobbyUtils::PlayerLeaveRoom,
           LobbyUtils::TalvynMessageToClient, LobbyUtils::HitForce, LobbyUtils::HitImpulse>();
    server->RegisterClientHandler<LobbyUtils::SetRoomTime>(
        [this](const LobbyUtils::SetRoomTime& m) { clock_notices.push_back(m.roomTime); });
    server->RegisterClientHandler<LobbyUtils::ServerStopping>(
        [this](const LobbyUtils::ServerStopping& m) { stop_notices.push_back(m.messageEN); });
    room.StartClient(port);
  }

  void Door(int id) { world.CreateObject("door").AddComponent<TestDoor>().door = id; }
  void Lock(int id) { world.CreateObject("lock").AddComponent<TestLock>().lock = id; }

  TestCar& Car(int owner, std::string nick) {
    auto& car = world.CreateObject("car_" + std::to_string(owner)).AddComponent<TestCar>();
    car.owner = owner;
    car.nick = std::move(nick);
    return car;
  }

  template <class T>
  void Send(const T& message) {
    server->SendToConnection(player, message);
  }

  // Runs both worlds, a frame each, until `done` holds; false when it never does.
  bool RunUntil(const std::function<bool()>& done, int max_frames = 600) {
    for (int frame = 0; frame < max_frames; ++frame) {
      Step();
      if (done()) return true;
    }
    return false;
  }
  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Step();
  }

  // The texts of the HUD's room message list.
  std::vector<std::string> ChatLines() const {
    std::vector<std::string> lines;
    for (platform::Transform* line : hud->userMessagesContent->children()) {
      if (auto* message = line->object().GetComponent<UserMessage>(); message && !line->object().destroying()) {
        lines.push_back(message->text->text());
      }
    }
    return lines;
  }

  struct Arrival {
    std::string what;
    int frame = 0;
    bool ready = false;  // the sender had sent its ready notice
  };

  std::vector<double> clock_notices;      // s, as the guest received them
  std::vector<std::string> stop_notices;  // their English texts
  test_support::NetGame room;             // the room server's, or another player's game
  platform::NetManager* server = &room.manager;
  platform::NetConnectionId player = 0;
  std::vector<Arrival> arrivals;
  std::vector<LobbyUtils::CreatePlayer> created;
  std::vector<LobbyUtils::TalvynMessageToServer> general;
  int room_frame = 0;
  Control* hud = nullptr;
  TalvynNetworkManager* client = nullptr;

 private:
  template <class... T>
  void Ignore() {
    (server->RegisterClientHandler<T>([](const T&) {}), ...);
  }

  template <class T, class Describe>
  void Record(Describe describe) {
    server->RegisterServerHandler<T>([this, describe](platform::NetConnection& from, const T& message) {
      arrivals.push_back({describe(message), room_frame, from.isReady});
    });
  }

  void Step() {
    ++room_frame;
    room.Frame();
    world.RunFrame(kFrame);
    // The sockets live on threads of their own: give them a moment to move the bytes.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

}  // namespace talvyn::testing
