// The real garage as a room client: what it carries for room play, and a chat line from a room reaching the
// HUD's message list.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "../roads/road_world_fixture.h"
#include "core/helpers/t4.h"
#include "online/room/lobby_codecs.h"
#include "online/room/server_shutdown.h"
#include "online/room/talvyn_network_manager.h"
#include "platform/net/tcp_transport.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/text.h"
#include "support/net_games.h"
#include "world/level/game_control.h"

namespace talvyn::content {
namespace {

TEST(GarageRoom, TheGarageCarriesARoomClientThatMaySpawnEveryCarAndTheLevelThatRoomPlaySwitchesOn) {
  LoadedScene scene = LoadScene("garage");
  platform::World& world = *scene.world;
  auto* client = world.Find<TalvynNetworkManager>(TalvynNetworkManager::kObjectName);
  ASSERT_NE(client, nullptr);
  // The addresses are compared, so the client has to hold the very transport component that sits
  // on its own object, not just one of the same type.
  EXPECT_EQ(client->transport(), client->object().GetComponent<platform::TcpTransport>());
  for (std::string_view car : T4::CarNames) EXPECT_TRUE(client->IsSpawnable(car)) << car;
  EXPECT_NE(world.resources().FindTemplate(ServerShutdown::kTemplate), nullptr);
  // The true argument lets the search take in inactive objects; the level found here is expected
  // to be switched off.
  auto* level = world.FindObjectOfType<GameControl>(true);
  ASSERT_NE(level, nullptr);
  EXPECT_FALSE(level->object().activeSelf()) << "hidden until a room plays in the garage";
}

TEST(GarageRoom, AChatLineFromTheRoomShowsInTheHudsMessageList) {
  LoadedScene scene = LoadScene("garage");
  platform::World& world = *scene.world;
  auto* client = world.Find<TalvynNetworkManager>(TalvynNetworkManager::kObjectName);
  ASSERT_NE(client, nullptr);

  test_support::NetGame room;  // a room server that only says one chat line
  RegisterLobbyCodecs(room.manager.codecs());
  bool created = false;
  room.manager.RegisterServerHandler<LobbyUtils::CreatePlayer>(
      [&created](platform::NetConnection&, const LobbyUtils::CreatePlayer&) { created = true; });
  room.StartServer();

  T4::SetOnline(true);
  client->ConnectRoom("127.0.0.1", room.transport.serverPort());
  // Steps the room and the garage in turn on this one thread, so each gets to answer the other.
  // The sleep leaves the sockets a moment to carry data between frames. The wait gives up after
  // 600 frames, 10 s of game time, and asks done() once more at the end, so a condition met by the
  // last frame still counts.
  const auto until = [&](const std::function<bool()>& done) {
    for (int frame = 0; frame < 600 && !done(); ++frame) {
      room.Frame();
      world.RunFrame(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  };
  // The chat line is sent only after the garage's CreatePlayer has reached the room, so there is a
  // joined client to receive it.
  ASSERT_TRUE(until([&] { return created; }));

  constexpr int kChat = static_cast<int>(LobbyUtils::MessageToClientKind::RetranslateClientChatMessage);
  room.manager.SendToAll(LobbyUtils::TalvynMessageToClient{kChat, 42, "hello"});
  platform::Object* list = world.Find("UserMessages");
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(until([&] { return list->transform().childCount() > 0; }));
  // The wait stops at the first child, so this also catches a line added twice within one frame.
  ASSERT_EQ(list->transform().childCount(), 1u);
  auto* words = list->transform().children()[0]->object().GetComponentInChildren<platform::Text>();
  ASSERT_NE(words, nullptr);
  // Sender 42 matches no car here, so the part before the colon is empty, yet the message is still
  // listed.
  EXPECT_EQ(words->text(), ":hello") << "the sender's car is not in this garage";
}

}  // namespace
}  // namespace talvyn::content
