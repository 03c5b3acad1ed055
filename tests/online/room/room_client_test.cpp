/*
 * Plays a room client inside a garage scene against a server in the same process: joining,
 * messages, leaving, an unreachable room, and then the client as host. A test usually builds its
 * state with Join(), MakeGarage() or Host(), triggers one event, pumps frames with RunUntil until
 * the effect shows, and then reads the lists of received messages or the scene. Extra frames after
 * such a wait give an unwanted second effect time to appear. From HostedRoomTest on the roles turn
 * round: client runs the room and the fixture's server object is used as the guest.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "garage/paint/paint.h"
#include "online/room/room_client_fixture.h"
#include "online/room/room_listing.h"
#include "online/room/server_shutdown.h"
#include "platform/http/http_client.h"
#include "platform/net/net_identity.h"
#include "platform/physics/physics.h"

namespace talvyn::testing {
namespace {

using Kind = LobbyUtils::MessageToClientKind;

TEST_F(RoomClientTest, TheFirstBatchCarriesTheStatusRequestsThenTheReadyNoticeThenTheCar) {
  Join();
  // Stops the test here if a message is missing, since the lines below index all four entries.
  ASSERT_EQ(arrivals.size(), 4u);
  const std::vector<std::string> order = {arrivals[0].what, arrivals[1].what, arrivals[2].what, arrivals[3].what};
  EXPECT_EQ(order, (std::vector<std::string>{"door 1", "door 2", "lock 5", "create"}));
  // Equal frame numbers are what make the four messages one batch; the order alone would also hold
  // if they trickled in.
  for (const Arrival& arrival : arrivals) EXPECT_EQ(arrival.frame, arrivals[0].frame) << arrival.what;
  // The ready notice is no arrival of its own. It shows as the flag turning from false at "lock 5"
  // to true at "create", so it came between the two.
  EXPECT_FALSE(arrivals[2].ready);
  EXPECT_TRUE(arrivals[3].ready);

  const LobbyUtils::CreatePlayer& car = created[0];
  EXPECT_EQ(car.id, kOwnId);
  EXPECT_EQ(car.nick, "bob");
  EXPECT_EQ(car.prefab_name, "Uaz");
  EXPECT_EQ(car.upgrades, hub->upgrades_string);
  EXPECT_EQ(car.paint_body_setup, hub->paint_body_setup);
  EXPECT_EQ(car.pos, client->trp->position());
  EXPECT_TRUE(client->inRoom);
  EXPECT_FALSE(hub->car) << "the garage's display car makes way for the room's";
  EXPECT_EQ(world.physics().gravity(), glm::vec3(0)) << "until the own networked car arrives";
}

TEST_F(RoomClientTest, ASecondConnectionNoticeChangesNothing) {
  Join();
  client->OnClientConnect();
  // Twenty frames leave room for a second creation message to come through, so the count of one
  // below means that none was sent.
  Frames(20);
  EXPECT_EQ(created.size(), 1u);
  EXPECT_TRUE(client->inRoom);
}

TEST_F(RoomClientTest, LeavingWithTheOwnIdLeavesTheRoomAndTakesTheOwnCarAndPlates) {
  Join();
  // The names ending in 7 belong to the own id and must go; those ending in 5 stand for another
  // player and must survive the same notice.
  for (const char* name : {"car_7", "avatar3d_7", "avatar_7", "roomplayer_7", "car_5", "avatar3d_5"}) {
    world.CreateObject(name);
  }
  Send(LobbyUtils::PlayerLeaveRoom{kOwnId});
  ASSERT_TRUE(RunUntil([this] { return !client->inRoom; }));
  // Objects marked for destruction can still be in the world for a moment, so a frame passes
  // before they are looked up.
  Frames(1);
  for (const char* gone : {"car_7", "avatar3d_7", "avatar_7", "roomplayer_7"}) EXPECT_FALSE(world.Find(gone)) << gone;
  for (const char* kept : {"car_5", "avatar3d_5"}) EXPECT_TRUE(world.Find(kept)) << kept;
}

TEST_F(RoomClientTest, AChatLineShowsTheSendersNameFromHisCarAndNoNameOnceTheCarIsGone) {
  Join();
  Car(5, "alice");
  Send(LobbyUtils::TalvynMessageToClient{static_cast<int>(Kind::RetranslateClientChatMessage), 5, "hi"});
  // Nobody with id 9 has a car here, so the name before the colon stays empty and the line reads
  // ":anyone?".
  Send(LobbyUtils::TalvynMessageToClient{static_cast<int>(Kind::RetranslateClientChatMessage), 9, "anyone?"});
  ASSERT_TRUE(RunUntil([this] { return ChatLines().size() == 2; }));
  EXPECT_EQ(ChatLines(), (std::vector<std::string>{"alice:hi", ":anyone?"}));
}

TEST_F(RoomClientTest, APaintRequestIsAnsweredOnlyForAPartKindTheCarHas) {
  Join();
  platform::Object& car = Car(5, "alice").object();
  // The body is the one paint part hung under this car, so a request for another part kind finds
  // nothing to answer with.
  world.CreateObject("body", &car.transform()).AddComponent<Paint>().partType = Paint::PartType::ptBody;
  Send(LobbyUtils::TalvynMessageToClient{static_cast<int>(Kind::SendPaintSettingsToServer), 5, "1"});
  Send(LobbyUtils::TalvynMessageToClient{static_cast<int>(Kind::SendPaintSettingsToServer), 5, "0"});
  ASSERT_TRUE(RunUntil([this] { return !general.empty(); }));
  // The wait above ends at the first answer. These frames would let a second one arrive and break
  // the count of one.
  Frames(10);
  ASSERT_EQ(general.size(), 1u) << "the rims request came first and was left unanswered";
  EXPECT_EQ(general[0].messsageKind, static_cast<int>(LobbyUtils::MessageToServerKind::ClientSendPaintSettings));
  EXPECT_EQ(general[0].ClientId, 5);
  const std::optional<PaintSetup> answer = PaintSetup::FromJson(general[0].value);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->partType, static_cast<int>(Paint::PartType::ptBody));
}

TEST_F(RoomClientTest, LeavingAsAClientEndsWithOneGarageCarOnTheMenuAndTheOnlineFlagOff) {
  Join();
  client->ExitRoom();
  Run(1);
  EXPECT_EQ(client->mode(), platform::NetworkManagerMode::kOffline);
  EXPECT_FALSE(client->inRoom);
  EXPECT_FALSE(T4::IsOnline());
  EXPECT_EQ(hub->mode, GarageMode::Menu);
  int cars = 0;
  // Counts root objects named "Uaz" and skips those already being destroyed, which may still be
  // listed. A leftover room car or a second display car would make the sum 2.
  for (platform::Object* root : world.roots()) cars += root->name() == "Uaz" && !root->destroying();
  EXPECT_EQ(cars, 1);
  // The server learns of the departure over the connection, so its list empties some frames after
  // the client is offline.
  EXPECT_TRUE(RunUntil([this] { return server->connections().empty(); }));
}

// The garage turns into the room at once; a room that does not answer sends it back to its menu.
TEST_F(RoomClientTest, ARoomThatCannotBeReachedSendsThePlayerBackToTheMenu) {
  // Starting and stopping a real server yields a port number on which nothing listens any more.
  // The port has to be read before the stop.
  room.StartServer();
  const std::uint16_t port = server->transport()->serverPort();
  server->StopServer();
  MakeGarage();
  client->ConnectRoom("127.0.0.1", port);
  hub->SwitchMode(GarageMode::OnlineGame);
  ASSERT_TRUE(RunUntil([this] { return hub->mode == GarageMode::Menu; }));
  EXPECT_FALSE(client->inRoom);
  EXPECT_FALSE(T4::IsOnline());
  EXPECT_TRUE(hub->car) << "the garage's display car is back";
}

TEST_F(RoomClientTest, TheRoomsStopNoticeSendsAClientHomeWhereItsTextIsShown) {
  Join();
  Send(LobbyUtils::ServerStopping{"Room closed", "Комната закрыта"});
  // By the time the client is offline both texts must already be in the settings, which carry them
  // from the room to the garage.
  ASSERT_TRUE(RunUntil([this] { return client->mode() == platform::NetworkManagerMode::kOffline; }));
  EXPECT_EQ(settings().GetString("server_stop_message_en"), "Room closed");
  EXPECT_EQ(settings().GetString("server_stop_message_ru"), "Комната закрыта");
  // The message window is not expected at once: the garage gets a second and a half to come back
  // and open it.
  Run(1.5f);
  EXPECT_EQ(hub->mode, GarageMode::ModalMessage);
  EXPECT_EQ(hub->ModalMessage_text_en, "Room closed");
}

// Stands in for a room chicken and writes down just the target position of each LerpTo call, so a
// test can tell which chicken object a message reached.
class TestChicken : public platform::Component, public RoomChicken {
 public:
  std::vector<glm::vec3> places;
  void LerpTo(glm::vec3, glm::vec3 position, float) override { places.push_back(position); }
};

TEST_F(RoomClientTest, TheChickensOfTheNextRoomWalkToo) {
  MakeGarage();
  auto chicken = [this] { return &world.CreateObject("chicken0").AddComponent<TestChicken>(); };
  TestChicken* first = chicken();
  // The handler is called directly, so no connection is needed. Id 0 has to reach the object named
  // "chicken0".
  client->OnChickenPosToClient({.id = 0, .x = 1, .y = 0, .z = 2, .a = 90});
  EXPECT_EQ(first->places, (std::vector<glm::vec3>{{1, 0, 2}}));

  world.Destroy(first->object());  // the room map goes when the room is left
  client->DisconnectOnlineMap();
  // The old chicken must be gone before another object takes the same name. A client that still
  // held on to the first one would leave next->places empty.
  Frames(2);
  TestChicken* next = chicken();
  client->OnChickenPosToClient({.id = 0, .x = 3, .y = 0, .z = 4, .a = 0});
  EXPECT_EQ(next->places, (std::vector<glm::vec3>{{3, 0, 4}}));
}

// --- Hosting ---

// A drag zone whose phase clock turns over every kPhase seconds of room time, as the room's zones tell the
// clients through the room they run in.
class TestDragzone : public platform::Component, public RoomDragzone {
 public:
  static constexpr double kPhase = 25;  // s

  // The phase is the whole part of roomTime / kPhase: 24.99 s gives 0 and 25.0 s gives 1. Since
  // phase starts at 0, nothing is sent during the first 25 seconds. It is stored even when the
  // room is not hosted here, so a later change is still measured against the latest phase. The
  // manager object must exist in this world before the first update.
  void Update() override {
    auto* room = world().Find<RoomClockHost>(TalvynNetworkManager::kObjectName);
    auto* clock = world().Find<TalvynNetworkManager>(TalvynNetworkManager::kObjectName);
    const int now = static_cast<int>(clock->roomTime / kPhase);
    if (now != phase && room->hostingRoom()) room->SendServerTimeToAllClients();
    phase = now;
  }
  void SetServerTime() override {}
  void RemovePlayerWithID(int) override {}

  int phase = 0;
};

// Adds Host(), which must run before a test uses client as the room; Join() from the base class is
// the opposite setup and is not used here.
class HostedRoomTest : public RoomClientTest {
 protected:
  // The garage hosting its room with the player driving too, and another player's game in the room.
  void Host() {
    MakeGarage();
    // The host's own car is spawned by its room: the template must be networked.
    world.resources().AddTemplate("Uaz", [](platform::Object& root) {
      root.world().CreateObject("Upgradable", &root.transform());
      root.AddComponent<platform::NetIdentity>();
    });
    world.CreateObject("Dragzone1").AddComponent<TestDragzone>();
    client->RegisterSpawnable("Uaz");
    client->networkAddress = "127.0.0.1";
    // Port 0 lets the system choose a free port, so parallel runs do not collide. The real number
    // is read from serverPort() once hosting has begun.
    client->transport()->port = 0;
    // StartHosting returns an error text on failure and an empty optional on success.
    ASSERT_FALSE(client->StartHosting(true).has_value());
    Frames(5);
    JoinAsGuest(client->transport()->serverPort());
    // One connection is the host's own player, the other the guest's.
    ASSERT_TRUE(RunUntil([this] { return client->connections().size() == 2; }));
  }
};

TEST_F(HostedRoomTest, TheRoomClockGoesToEveryClientWhenADragZoneChangesPhase) {
  Host();
  Frames(10);
  // Puts the clock at 24.95 s, so the phase turns from 0 to 1 after 0.05 s instead of 25 s of
  // frames.
  client->roomTime = TestDragzone::kPhase - 0.05;
  ASSERT_TRUE(RunUntil([this] {
    return std::any_of(clock_notices.begin(), clock_notices.end(), [](double t) { return t >= TestDragzone::kPhase; });
  }));
  // Notices sent before the turn carry smaller times, so the largest one belongs to the change. It
  // must lie between 25 and 25.1.
  const double sent = *std::max_element(clock_notices.begin(), clock_notices.end());
  EXPECT_LT(sent, TestDragzone::kPhase + 0.1) << "the clock of the moment the phase changed";
}

TEST_F(HostedRoomTest, TheHostIgnoresItsOwnStopNoticeTellsTheOthersAndClosesThreeSecondsLater) {
  Host();
  client->ExitRoom();
  ASSERT_TRUE(RunUntil([this] { return !stop_notices.empty(); }));
  EXPECT_EQ(stop_notices[0], "The server is stopped.");
  EXPECT_EQ(client->mode(), platform::NetworkManagerMode::kHost) << "the clients have a moment to take the notice";
  EXPECT_TRUE(client->inRoom);
  // A client that is sent home stores the text under this key, so its absence shows that the host
  // did not act on its own notice.
  EXPECT_FALSE(settings().HasKey("server_stop_message_en"));

  // The half second is a margin over the delay, so the closing has run before the state is
  // checked.
  Run(TalvynNetworkManager::kServerShutdownDelay + 0.5f);
  EXPECT_EQ(client->mode(), platform::NetworkManagerMode::kOffline);
  EXPECT_EQ(hub->mode, GarageMode::Menu);
  EXPECT_EQ(world.FindObjectOfType<ServerShutdown>(), nullptr) << "its work done, it goes";
}

TEST_F(HostedRoomTest, AHostedRoomIsAnnouncedAgainWhileItRunsAndNoMoreOnceItIsLeft) {
  int requests = 0;
  // Every web request is counted and never answered.
  world.SetHttp(platform::OpenNullHttpClient([&requests](std::function<void()>) { ++requests; }));
  Host();
  client->KeepListed({.address = "127.0.0.1", .port = 7777, .name = "Night run", .maxPlayers = 4, .map = 1}, 1);
  Frames(5);
  const int announced = requests;
  EXPECT_GE(announced, 1);
  // Turns seconds into a frame count. The cast cuts off the fraction and the added one makes up
  // for it, so the span is not shorter than asked.
  const auto seconds = [](double s) { return static_cast<int>(s / kFrame) + 1; };
  // One second more than the interval, so at least one repeat falls due.
  Frames(seconds(RoomListing::kRefreshInterval + 1));
  EXPECT_GT(requests, announced) << "the web list forgets a room whose host falls silent";

  client->ExitRoom();
  Frames(seconds(TalvynNetworkManager::kServerShutdownDelay + 0.5));
  // Counted after the shutdown delay, because the room is still open during it and may be
  // announced once more.
  const int closed = requests;
  Frames(seconds(RoomListing::kRefreshInterval + 1));
  EXPECT_EQ(requests, closed) << "a room that was left is not listed again";
}

TEST_F(HostedRoomTest, ALeavingPlayerIsKnownByTheIdHisCarCameWith) {
  Host();
  LobbyUtils::CreatePlayer guest;
  guest.id = 5;
  guest.nick = "alice";
  guest.prefab_name = "Uaz";
  server->SendToServer(guest);
  // Waiting for the key first matters: players[5] on the next line would itself insert an empty
  // entry if there were none.
  ASSERT_TRUE(RunUntil([this] { return client->players.contains(5); }));
  EXPECT_EQ(client->players[5].nick, "alice");
  world.CreateObject("roomplayer_5");

  // The guest just drops its connection and names no id, so the host has to know from the creation
  // message that this connection was player 5.
  server->StopClient();
  ASSERT_TRUE(RunUntil([this] { return !client->players.contains(5); }));
  Frames(2);
  EXPECT_FALSE(world.Find("roomplayer_5"));
  EXPECT_TRUE(client->players.contains(kOwnId));
}

TEST_F(HostedRoomTest, APortInUseIsReportedAndNothingStarts) {
  room.StartServer();
  MakeGarage();
  client->networkAddress = "127.0.0.1";
  // The fixture's server already listens on this port, so the attempt to host must fail.
  client->transport()->port = server->transport()->serverPort();
  const std::optional<std::string> failed = client->StartHosting(false);
  ASSERT_TRUE(failed.has_value());
  EXPECT_FALSE(failed->empty());
  EXPECT_EQ(client->mode(), platform::NetworkManagerMode::kOffline);
  EXPECT_TRUE(hub->car) << "the garage stays as it was";
}

}  // namespace
}  // namespace talvyn::testing
