// The room program as players and the room list meet it: a real room process, listed with a real web backend.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "core/game/game_scope.h"
#include "online/room/lobby_codecs.h"
#include "online/room/lobby_utils.h"
#include "online/web/kor_server.h"
#include "online/web/web_replies.h"
#include "platform/net/net_manager.h"
#include "platform/net/tcp_transport.h"
#include "platform/scene/world.h"
#include "support/temp_folder.h"
#include "web_support/backend_process.h"
#include "web_support/server_process.h"

namespace talvyn {
namespace {

using namespace std::chrono_literals;
using L = LobbyUtils;

constexpr const char* kRoomName = "LoopbackRoom";

bool RunUntil(std::initializer_list<platform::World*> worlds, const std::function<bool()>& done) {
  const auto give_up = std::chrono::steady_clock::now() + 30s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    for (platform::World* world : worlds) world->RunFrame(1.0f / 60);
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

class RoomProgramTest : public ::testing::Test {
 protected:
  RoomProgramTest()
      : backend_(folder_.path() / "backend", folder_.path() / "backend.log"),
        web_(platform::WorldOptions{.backend = backend_.address(), .caFile = backend_.certificate()}),
        web_scope_(web_) {
    server_ = &web_.CreateObject(KorServer::kObjectName).AddComponent<KorServer>();
  }

  // The room's player count as the backend lists it; nothing while it is not listed.
  std::optional<int> Listed() {
    bool answered = false;
    server_->StartRoutine(server_->DisplayRooms([&answered] { answered = true; }, nullptr));
    if (!RunUntil({&web_}, [&] { return answered; })) return std::nullopt;
    for (std::string_view record : SplitDroppingEmpty(server_->DisplayText, "&&&")) {
      const std::vector<std::string_view> fields = SplitKeepingEmpty(record, "|||");
      if (fields.size() >= 9 && fields[3] == kRoomName) {
        EXPECT_EQ(fields[2], std::to_string(room_port_));
        return std::stoi(std::string(fields[4]));
      }
    }
    return std::nullopt;
  }

  // Until the list shows the count; the player's world, when there is one, goes on running meanwhile.
  bool ListedAs(std::optional<int> players) {
    return RunUntil({&web_}, [&] {
      if (game_) game_->RunFrame(1.0f / 60);
      std::this_thread::sleep_for(50ms);
      return Listed() == players;
    });
  }

  test_support::TempFolder folder_;
  web_test::BackendProcess backend_;
  platform::World web_;
  GameScope web_scope_;
  KorServer* server_ = nullptr;
  int room_port_ = 0;
  platform::World* game_ = nullptr;
};

TEST_F(RoomProgramTest, ListsItselfKeepsItsCountAndTellsItsPlayersWhenStopped) {
  web_test::ServerProcess room(TALVYN_ROOM_PROGRAM,
                               {"--map", "polygon_online", "--port", "0", "--name", kRoomName, "--max-players", "4",
                                "--backend", backend_.address(), "--ca-file", backend_.certificate().string()},
                               folder_.path() / "room.log");
  ASSERT_EQ(room.first_line().rfind("listening on 127.0.0.1:", 0), 0u) << room.first_line();
  room_port_ = room.port();
  ASSERT_GT(room_port_, 0);
  EXPECT_TRUE(ListedAs(0));

  // A player, in a game world of its own. It sends no ready notice: the room takes its car all the same, and
  // sends it no objects, which the bare world could not show.
  platform::World game;
  game_ = &game;
  platform::Object& object = game.CreateObject("TalvynNetworkManager");
  object.AddComponent<platform::TcpTransport>().port = static_cast<std::uint16_t>(room_port_);
  auto& net = object.AddComponent<platform::NetManager>();
  game.RunFrame(1.0f / 60);
  RegisterLobbyCodecs(net.codecs());
  std::vector<L::ServerStopping> stops;
  net.RegisterClientHandler<L::ServerStopping>([&stops](const L::ServerStopping& stop) { stops.push_back(stop); });
  net.RegisterClientHandler<L::SetRoomTime>([](const L::SetRoomTime&) {});
  // The map's hens and ball, which the room tells every player of.
  net.RegisterClientHandler<L::ChickenPosToClient>([](const L::ChickenPosToClient&) {});
  net.RegisterClientHandler<L::BallPosToClient>([](const L::BallPosToClient&) {});
  net.networkAddress = "127.0.0.1";
  net.StartClient();
  ASSERT_TRUE(RunUntil({&game}, [&] { return net.clientConnected(); }));
  net.SendToServer(L::CreatePlayer{.id = 77, .pos = {0, 1, 0}, .prefab_name = "Uaz", .nick = "Loopback"});
  EXPECT_TRUE(ListedAs(1));

  EXPECT_EQ(room.Signal(SIGTERM), 0);
  ASSERT_TRUE(RunUntil({&game}, [&] { return !stops.empty(); }));
  EXPECT_EQ(stops[0].messageEN, "The server is stopped.");
  EXPECT_EQ(stops[0].messageRU, "Сервер остановлен.");
  EXPECT_TRUE(ListedAs(std::nullopt));
}

}  // namespace
}  // namespace talvyn
