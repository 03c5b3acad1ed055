// Networked cars in a room on real loopback sockets: a room server and two players' games, A and B. The server
// makes A's car from A's player-creation values and spawns it as A's player; B sees a copy of it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/cars/car_template.h"
#include "content/people/racer_figure.h"
#include "core/game/game_scope.h"
#include "core/helpers/t4.h"
#include "garage/paint/paint.h"
#include "garage/paint/paint_setup.h"
#include "garage/parts/upgradable.h"
#include "garage/parts/upgrade.h"
#include "online/room/avatar3d.h"
#include "online/room/lobby_codecs.h"
#include "online/room/net_player.h"
#include "platform/net/net_identity.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "support/net_games.h"
#include "vehicle/controller/axis_car_controller.h"
#include "world/hud/hud_links.h"

namespace talvyn {
namespace {

using test_support::NetGame;
using test_support::PumpUntil;

constexpr const char* kCar = "Uaz";
constexpr int kIdA = 5, kIdB = 6;

class Account : public platform::Component, public HudAccount {
 public:
  int AccountId() const override { return id; }
  int id = 0;
};

NetPlayer* CarOf(NetGame& game, int id) {
  platform::Object* car = game.world.Find("car_" + std::to_string(id));
  return car ? car->GetComponent<NetPlayer>() : nullptr;
}

// A game in a room: the cars, the driver on foot and the name plates it can make, online, speaking the room's
// messages, taking the car as a spawn.
void PrepareRoomGame(NetGame& game) {
  content::RegisterCarTemplates(game.world);
  content::RegisterRacer(game.world);
  game.world.resources().AddTemplate(Avatar3D::kTemplate,
                                     [](platform::Object& root) { root.AddComponent<Avatar3D>(); });
  game.world.settings().SetBool("isOnline", true);
  RegisterLobbyCodecs(game.manager.codecs());
  game.manager.RegisterSpawnable(kCar);
}

class NetCarRoom : public ::testing::Test {
 protected:
  void SetUp() override {
    for (NetGame* game : everyone()) PrepareRoomGame(*game);
    a.world.CreateObject("garage").AddComponent<Account>().id = kIdA;
    b.world.CreateObject("garage").AddComponent<Account>().id = kIdB;
    server.StartServer();
    for (NetGame* client : {&a, &b}) {
      client->StartClient(server);
      ASSERT_TRUE(PumpUntil(everyone(), [&] { return client->manager.clientConnected(); }));
      client->manager.ClientReady();
    }
    ASSERT_TRUE(PumpUntil(everyone(), [&] { return ReadyCount() == 2; }));
  }
  std::size_t ReadyCount() {
    std::size_t ready = 0;
    for (platform::NetConnection* c : server.manager.connections()) ready += c->isReady ? 1 : 0;
    return ready;
  }
  std::vector<NetGame*> everyone() { return {&server, &a, &b}; }

  // The server makes A's car as the player-creation message describes it and spawns it as A's player.
  NetPlayer& SpawnA(const LobbyUtils::CreatePlayer& creation) {
    platform::Object& car = *server.world.Instantiate(kCar);
    car.GetComponent<platform::NetIdentity>()->assetName = kCar;
    NetPlayer& player = *car.GetComponent<NetPlayer>();
    player.TakePlayerCreation(creation);
    server.manager.Spawn(car, server.manager.connections().at(0), true);
    return player;
  }

  NetGame server, a, b;
  GameScope scope{b.world};  // the static helpers see the watching player's game
};

TEST_F(NetCarRoom, BSeesAsCarWithItsOwnersPartsPlacementLightsAndWheelPoses) {
  a.world.settings().SetFloat("Uaz_et", 3);  // A's stored wheel offset: 3 cm
  platform::Object& probe = *b.world.Instantiate(kCar);
  const std::vector<Upgrade*> parts =
      probe.transform().Find("Upgradable")->object().GetComponentsInChildren<Upgrade>(true);
  ASSERT_FALSE(parts.empty());
  const std::string part = parts[0]->object().name();
  b.world.DestroyImmediate(probe);

  NetPlayer& relay = SpawnA({.id = kIdA, .prefab_name = kCar, .upgrades = "," + part, .nick = "Ann"});
  ASSERT_TRUE(PumpUntil(everyone(), [&] { return CarOf(a, kIdA) && CarOf(b, kIdA); }));
  NetPlayer& own = *CarOf(a, kIdA);
  NetPlayer& copy = *CarOf(b, kIdA);
  // The room server keeps a copy of its own, which it does not drive.
  EXPECT_TRUE(relay.GetComponent<AxisCarController>()->netshadow);
  EXPECT_FALSE(relay.online_game);
  EXPECT_TRUE(own.isLocalPlayer());
  EXPECT_FALSE(own.netshadow);
  EXPECT_TRUE(own.online_game);
  EXPECT_TRUE(copy.netshadow);
  EXPECT_EQ(copy.nick, "Ann");
  Upgrade* installed = nullptr;
  for (Upgrade* upgrade : copy.object().GetComponentsInChildren<Upgrade>(true)) {
    if (upgrade->object().name() == part) installed = upgrade;
  }
  ASSERT_NE(installed, nullptr);
  EXPECT_TRUE(installed->installed);

  // The owner publishes its stored placement when its parts load.
  ASSERT_TRUE(PumpUntil(everyone(), [&] { return copy.et == own.et && own.et > 0; }));
  EXPECT_FLOAT_EQ(copy.et, 0.03f);

  // The owner's lights reach the copy through the state byte.
  own.GetComponent<AxisCarController>()->lightMode = 2;
  ASSERT_TRUE(PumpUntil(everyone(), [&] { return copy.state_light; }));
  EXPECT_EQ(copy.byte_state & 0x40, 0x40);

  // The wheel poses come four times a second, through the server; the owner ignores its own.
  ASSERT_TRUE(PumpUntil(everyone(), [&] { return copy.wheelsInited; }));
  ASSERT_EQ(copy.wheelsPos.size(), 5u);
  ASSERT_TRUE(PumpUntil(everyone(), [&] {
    return own.wheelsPos[0].position == copy.wheelsPos[0].position &&
           own.wheelsPos[3].rotation == copy.wheelsPos[3].rotation;
  }));
}

TEST_F(NetCarRoom, AnOwnerMayAnswerForThePaintOfItsOwnCarOnly) {
  SpawnA({.id = kIdA, .prefab_name = kCar, .nick = "Ann"});
  platform::Object& other = *server.world.Instantiate(kCar);  // a car of the room's own, id 7
  other.GetComponent<platform::NetIdentity>()->assetName = kCar;
  other.GetComponent<NetPlayer>()->TakePlayerCreation({.id = 7, .prefab_name = kCar});
  server.manager.Spawn(other);
  ASSERT_TRUE(PumpUntil(everyone(), [&] { return CarOf(a, kIdA) && CarOf(b, kIdA) && CarOf(b, 7); }));
  auto bodyOf = [](NetPlayer& car) -> Paint* {
    for (Paint* paint : car.object().GetComponentsInChildren<Paint>()) {
      if (paint->partType == PaintPartType::ptBody) return paint;
    }
    return nullptr;
  };
  Paint* mine = bodyOf(*CarOf(b, kIdA));
  Paint* theirs = bodyOf(*CarOf(b, 7));
  ASSERT_TRUE(mine && theirs);
  const PaintSetup before = theirs->ToSetup();
  PaintSetup red = before;
  red.color = static_cast<std::int32_t>(0xFFFF0000u);  // opaque red, packed as the records carry it
  const int kind = static_cast<int>(PaintPartType::ptBody);

  NetPlayer& own = *CarOf(a, kIdA);
  own.ServerSendPaintSettings(kIdB, 7, kind, red.ToJson());  // about somebody else's car: refused
  own.ServerSendPaintSettings(kIdB, kIdA, kind, red.ToJson());
  ASSERT_TRUE(PumpUntil(everyone(), [&] { return mine->ToSetup().color == red.color; }));
  EXPECT_EQ(theirs->ToSetup(), before);
}

// A game that hosts the room and drives in it too, and a player B who joins it.
TEST(NetCarHostedRoom, TheHostSeesAJoinersCarAsItsOwnerMadeIt) {
  NetGame host, b;
  for (NetGame* game : {&host, &b}) PrepareRoomGame(*game);
  host.world.CreateObject("garage").AddComponent<Account>().id = kIdA;
  b.world.CreateObject("garage").AddComponent<Account>().id = kIdB;
  GameScope scope{host.world};
  host.StartHost();
  ASSERT_TRUE(PumpUntil({&host}, [&] { return host.manager.clientConnected(); }));
  host.manager.ClientReady();  // the hosting game plays too
  b.StartClient(host);
  ASSERT_TRUE(PumpUntil({&host, &b}, [&] { return b.manager.clientConnected(); }));
  b.manager.ClientReady();
  platform::NetConnection* joiner = nullptr;
  ASSERT_TRUE(PumpUntil({&host, &b}, [&] {
    for (platform::NetConnection* c : host.manager.connections()) {
      if (c->id != 0 && c->isReady) joiner = c;
    }
    return joiner != nullptr;
  }));

  platform::Object& car = *host.world.Instantiate(kCar);
  car.GetComponent<platform::NetIdentity>()->assetName = kCar;
  const std::vector<Upgrade*> parts =
      car.transform().Find("Upgradable")->object().GetComponentsInChildren<Upgrade>(true);
  ASSERT_FALSE(parts.empty());
  NetPlayer& hosted = *car.GetComponent<NetPlayer>();
  hosted.TakePlayerCreation({.id = kIdB, .prefab_name = kCar, .upgrades = "," + parts[0]->object().name()});
  host.manager.Spawn(car, joiner, true);
  ASSERT_TRUE(PumpUntil({&host, &b}, [&] { return CarOf(b, kIdB) != nullptr; }));

  // The host's copy reads no state of its own: its hooks ran when it started as a client.
  EXPECT_EQ(car.name(), "car_" + std::to_string(kIdB));
  EXPECT_TRUE(hosted.netshadow);
  EXPECT_TRUE(parts[0]->installed);
  ASSERT_TRUE(hosted.avatar);
  // What B's own car writes reaches the host's copy through the host's server.
  CarOf(b, kIdB)->GetComponent<AxisCarController>()->lightMode = 3;
  ASSERT_TRUE(PumpUntil({&host, &b}, [&] { return hosted.state_light; }));
}

}  // namespace
}  // namespace talvyn
