// The room server's answers and relays, with real players on loopback.
#include "online/room/room_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "online/room/games/door.h"
#include "online/room/games/lock.h"
#include "online/room/room_loopback.h"
#include "platform/scene/object.h"

namespace room_test {
namespace {

using ToServer = L::MessageToServerKind;
using ToClient = L::MessageToClientKind;

// Builds a chat line under whatever id the test likes, not only the sender's own. When player 5
// sends Chat(6, ...), the line claims to come from player 6, and the test can check that the
// server goes by the connection instead.
L::TalvynMessageToServer Chat(int claimed_id, std::string text) {
  return {.messsageKind = static_cast<int>(ToServer::ClientSendChatMessageToServer),
          .ClientId = claimed_id,
          .value = std::move(text)};
}

TEST_F(RoomTest, APlayersCarIsSpawnedEverywhereWithItsOwnersValues) {
  OpenRoom();
  Player& first = Join(41);
  L::CreatePlayer creation = Creation(42, "Вера");
  creation.wheels_name = "w7";
  creation.paint_body_setup = R"({"color":"FF0000FF"})";
  // Join() without an id only connects; the car comes with the creation sent by hand, so its
  // wheels and paint can be set first.
  Player& second = Join();
  second.net->SendToServer(creation);
  // Both sides must reach two cars: the first player hears of the newcomer, and the newcomer of
  // the car that was there before it.
  ASSERT_TRUE(RunUntil([&] { return first.spawnedCount() == 2 && second.spawnedCount() == 2; }));

  platform::Object* car = server_world_->Find("car_42");
  ASSERT_NE(car, nullptr);
  const L::CreatePlayer& taken = car->GetComponent<RecordingCar>()->taken;
  EXPECT_EQ(taken.id, 42);
  EXPECT_EQ(taken.nick, "Вера");
  EXPECT_EQ(taken.wheels_name, "w7");
  EXPECT_EQ(taken.paint_body_setup, creation.paint_body_setup);
  EXPECT_EQ(room().room()->playerCount(), 2);
}

// Two games may draw the same start point; the second car then spawns beside the first, not inside it.
TEST_F(RoomTest, ACarAskedForWhereAnotherStandsSpawnsClearOfIt) {
  OpenRoom();
  Join(41);
  Join(42);  // both ask for the same spot
  // Nothing is awaited here: the test relies on Join(id) returning only once the server has the
  // player's car.
  const platform::Object* first = server_world_->Find("car_41");
  const platform::Object* second = server_world_->Find("car_42");
  ASSERT_TRUE(first && second);
  // The first car keeps exactly the place it asked for; only the later one is moved.
  EXPECT_EQ(first->transform().position(), Creation(41).pos);
  const float apart = glm::distance(first->transform().position(), second->transform().position());
  EXPECT_GE(apart, 4.5f);
  EXPECT_LE(apart, 5.5f);  // the nearest clear spot, not anywhere
}

// A drag strip's grid: two rows, one behind the other. A car asking for a point taken, or for one in line
// with a car already on the grid, is given the nearest point with its lane free; with none left, the
// nearest point no car stands on.
TEST_F(RoomTest, AJoiningCarIsGivenAStartPointWithItsLaneFree) {
  // x tells the lanes apart, 5 m from each other, and z the rows, 9 m apart. With the first car at
  // front_left, back_left shares its lane, so the second car goes to back_right. Then both lanes
  // hold a car, and the third gets the nearest empty point to front_left: front_right at 5 m, not
  // back_left at 9 m.
  const glm::vec3 front_left{0, 0, 0}, front_right{5, 0, 0}, back_left{0, 0, 9}, back_right{5, 0, 9};
  OpenRoom(10, {.startPoints = {front_left, front_right, back_left, back_right}});
  // Returns where the server put the car, which may differ from the point asked for. It waits for
  // the car to exist, so each call sees the cars of the earlier ones already on the grid.
  const auto join_at = [&](int id, glm::vec3 at) {
    Player& player = Join();
    L::CreatePlayer creation = Creation(id);
    creation.pos = at;
    player.net->SendToServer(creation);
    EXPECT_TRUE(RunUntil([&] { return server_world_->Find("car_" + std::to_string(id)) != nullptr; }));
    return server_world_->Find("car_" + std::to_string(id))->transform().position();
  };
  EXPECT_EQ(join_at(41, front_left), front_left);
  EXPECT_EQ(join_at(42, back_left), back_right) << "behind the first car";
  EXPECT_EQ(join_at(43, front_left), front_right) << "on the first car, every lane taken";
}

TEST_F(RoomTest, AWorkedLockRunsOnTheRoomsCopySoThatALatePlayerSeesTheGateAsTheOthersLeftIt) {
  OpenRoom(10, {.gate = true});
  // Messages name doors and locks by their object ids in the room's copy of the map, so the ids
  // are read from there. Adding 1 to them below gives ids that the map does not have.
  const int door = copy().FindObjectOfType<talvyn::Door>()->id();
  const int lock = copy().FindObjectOfType<talvyn::Lock>()->id();
  Player& worker = Join(7);
  Player& other = Join(8);
  worker.net->SendToServer(L::DoorGetStatusToServer{.doorId = door, .playerId = 7});
  worker.net->SendToServer(L::LockGetStatusToServer{.lockId = lock, .playerId = 7});
  // The inbox may be read only after the fence, which makes sure that the requests sent before it
  // have been dealt with.
  Fence(worker);
  ASSERT_EQ(worker.inbox.doors.size(), 1u);
  EXPECT_FALSE(worker.inbox.doors[0].isOpened);
  ASSERT_EQ(worker.inbox.locks.size(), 1u);
  EXPECT_EQ(worker.inbox.locks[0].actionPos, 0);

  // The worker claims to be player 8; the relay names it by its own car. A lock the map lacks goes nowhere.
  worker.net->SendToServer(L::LockActionToServer{.lockId = lock, .actionPos = 0, .playerId = 8});
  worker.net->SendToServer(L::LockActionToServer{.lockId = lock + 1, .actionPos = 0, .playerId = 7});
  // The relay goes to both players, so both must be caught up before their inboxes are counted. A
  // count of exactly 1 also shows that the action on the unknown lock was dropped.
  FenceAll();
  for (Player* player : {&worker, &other}) {
    ASSERT_EQ(player->inbox.lockActions.size(), 1u);
    EXPECT_EQ(player->inbox.lockActions[0].lockId, lock);
    EXPECT_EQ(player->inbox.lockActions[0].actionPos, 0);
    // The id is 7, taken from the sender's car, although the message claimed 8. The worker gets
    // the relay too and can tell by this id that the action was its own.
    EXPECT_EQ(player->inbox.lockActions[0].excludePlayerId, 7);
  }
  // The lock opens the door only as the room's copy runs on, so the test waits for it; otherwise
  // the late player could ask too early and be told that the door is closed.
  ASSERT_TRUE(RunUntil([&] { return copy().FindObjectOfType<talvyn::Door>()->isOpened(); }));

  // Status requests come before the late player's car is made; the answers name the player it named.
  Player& late = Join();
  late.net->SendToServer(L::DoorGetStatusToServer{.doorId = door, .playerId = 9});
  late.net->SendToServer(L::LockGetStatusToServer{.lockId = lock, .playerId = 9});
  late.net->SendToServer(L::DoorGetStatusToServer{.doorId = door + 1, .playerId = 9});
  late.net->SendToServer(L::LockActionToServer{.lockId = lock, .actionPos = 2, .playerId = 9});  // no player: dropped
  FenceAll();
  // An unknown door is still answered, as closed, so two requests give two answers, in the order
  // they were sent.
  ASSERT_EQ(late.inbox.doors.size(), 2u);
  EXPECT_TRUE(late.inbox.doors[0].isOpened);
  EXPECT_EQ(late.inbox.doors[0].playerId, 9);
  EXPECT_FALSE(late.inbox.doors[1].isOpened);  // no such door
  ASSERT_EQ(late.inbox.locks.size(), 1u);
  EXPECT_EQ(late.inbox.locks[0].actionPos, 2);  // the run stopped before its close
  EXPECT_EQ(late.inbox.locks[0].playerId, 9);
  // Still the one relay from before, so the late player's action reached nobody. The other
  // player's empty door list shows that status answers go only to the one who asked.
  EXPECT_EQ(worker.inbox.lockActions.size(), 1u);
  EXPECT_TRUE(other.inbox.doors.empty());
}

TEST_F(RoomTest, ACarPushesTheRoomsBallAndEveryoneIsToldWhereItRolls) {
  const glm::vec3 ball_at{0, 0.5f, 10};
  OpenRoom(10, {.ball = ball_at});
  Player& driver = Join(1);
  Player& watcher = Join(2);
  ASSERT_TRUE(RunUntil([&] { return !watcher.inbox.balls.empty(); }));  // told where it is on joining
  EXPECT_NEAR(watcher.inbox.balls[0].z, ball_at.z, 0.1f);

  // The server's copy of the driver's car drives through the ball at 10 m/s, as the owner's snapshots move it.
  platform::Object& car = *server_world_->Find("car_1");
  glm::vec3 at{0, 0, 0};
  car.transform().SetPosition(at);
  // Looks at the latest report only: the ball started at z 10, so it must have been seen beyond
  // 13.
  const auto rolled_on = [&](const Player& player) {
    return !player.inbox.balls.empty() && player.inbox.balls.back().z > ball_at.z + 3;
  };
  ASSERT_TRUE(RunUntil([&] {
    // The car moves one frame's distance each time the condition is checked and stops about z 20,
    // twice the ball's distance. Small steps let it touch the ball on the way, where one jump
    // would land beyond it.
    if (at.z < 2 * ball_at.z) at.z += 10 * kFrame;
    car.transform().SetPosition(at);
    return rolled_on(driver) && rolled_on(watcher);
  }));
  const L::BallPosToClient last = watcher.inbox.balls.back();
  // The push runs along z, so the ball may drift sideways by no more than 1 m.
  EXPECT_NEAR(last.x, 0, 1);
  EXPECT_NEAR(last.y, 0.5f, 0.2f);  // on the ground
}

TEST_F(RoomTest, TheMasterChickensMovesGoOutAndACatchSoundsWhereItWas) {
  OpenRoom(10, {.chicken = true});
  Player& catcher = Join(3);
  Player& watcher = Join(4);
  ASSERT_TRUE(RunUntil([&] { return watcher.inbox.chickens.size() > 3; }));
  for (const L::ChickenPosToClient& move : watcher.inbox.chickens) EXPECT_EQ(move.id, 0);
  EXPECT_GT(watcher.inbox.chickens.back().x, watcher.inbox.chickens.front().x);  // walking along x
  EXPECT_EQ(watcher.inbox.chickens.back().a, 90);

  catcher.net->SendToServer(L::PlayerGetChickenToServer{.chickenId = 0});
  catcher.net->SendToServer(L::PlayerGetChickenToServer{.chickenId = 1});  // the map has no such chicken
  FenceAll();
  for (Player* player : {&catcher, &watcher}) {
    // One sound for each player, the catcher included; the catch of the unknown chicken adds none.
    ASSERT_EQ(player->inbox.caughtChickens.size(), 1u);
    // The request gives only the chicken's id, so the place must come from the server's own
    // chicken, which has walked away from x 0 by now.
    EXPECT_GT(player->inbox.caughtChickens[0].pos.x, 0);
  }
}

TEST_F(RoomTest, TheRoomClockGoesOutWhenADragZoneOfTheCopyChangesPhase) {
  OpenRoom(10, {.dragzone = true});
  Player& player = Join(5);
  const TestZone& zone = *copy().FindObjectOfType<TestZone>();
  // Phase changes from before this point may have gone out before the player was there to hear
  // them, so only later ones are checked.
  const std::size_t before = zone.changes.size();
  ASSERT_TRUE(RunUntil([&] { return zone.changes.size() >= before + 2; }));
  // The zone notes a change on the server before the player can have received it; the fence lets
  // the last message arrive.
  Fence(player);
  for (std::size_t i = before; i < zone.changes.size(); ++i) {
    const double change = zone.changes[i];
    // The times must match exactly, with no tolerance, as the clock sent is the very value the
    // zone saw. Extra clock messages and their order do not matter.
    EXPECT_TRUE(std::any_of(player.inbox.times.begin(), player.inbox.times.end(), [&](const L::SetRoomTime& time) {
      return time.roomTime == change;
    })) << change;
  }
}

TEST_F(RoomTest, BonusPickupsStandOnTheMapsPlacesAndMoveForEverybody) {
  const std::vector<glm::vec3> places = {{10, 0, 0}, {20, 0, 0}, {30, 0, 0}, {40, 0, 0}};
  OpenRoom(10, {.bonusPlaces = places});
  Player& taker = Join(1);
  Player& other = Join(2);

  // Pickups count from 1 and places from 0: with three pickups and four places, pickup 4 and place
  // 4 are the first values out of range, while pickup 2 moving to place 3 is valid.
  taker.net->SendToServer(L::PlayerNeedAllBonusPos{.idTarget = 1});
  taker.net->SendToServer(L::PlayerGetBonusToServer{.bonusNumber = 2, .newBonusPos = 3});
  taker.net->SendToServer(L::PlayerGetBonusToServer{.bonusNumber = 4, .newBonusPos = 0});  // no such pickup
  taker.net->SendToServer(L::PlayerGetBonusToServer{.bonusNumber = 1, .newBonusPos = 4});  // no such place
  // Messages on two connections have no order between them. The fence makes sure the pickup has
  // moved before the other player asks, so its answer shows the new place and the taker's earlier
  // answer the old one.
  Fence(taker);
  other.net->SendToServer(L::PlayerNeedAllBonusPos{.idTarget = 2});
  FenceAll();

  ASSERT_EQ(taker.inbox.bonusPlaces.size(), 1u);
  const L::AllBonusPos first = taker.inbox.bonusPlaces[0];
  for (glm::vec3 at : {first.pos1, first.pos2, first.pos3}) {
    EXPECT_NE(std::find(places.begin(), places.end(), at), places.end());
  }
  // The places are drawn by the server, so the test cannot name them; it asks only that no two
  // pickups share one.
  EXPECT_NE(first.pos1, first.pos2);
  EXPECT_NE(first.pos2, first.pos3);
  EXPECT_NE(first.pos1, first.pos3);
  for (Player* player : {&taker, &other}) {  // the taker too moves its pickup only now
    ASSERT_EQ(player->inbox.bonuses.size(), 1u);
    EXPECT_EQ(player->inbox.bonuses[0].bonusNumber, 2);
    EXPECT_EQ(player->inbox.bonuses[0].newBonusPos, 3);
  }
  ASSERT_EQ(other.inbox.bonusPlaces.size(), 1u);
  // Pickup 2 now stands on the last place, and pickup 1 has not moved, although a move to an
  // unknown place was asked for it.
  EXPECT_EQ(other.inbox.bonusPlaces[0].pos2, places[3]);
  EXPECT_EQ(other.inbox.bonusPlaces[0].pos1, first.pos1);
}

TEST_F(RoomTest, ChatLinesGoToEveryoneUnderTheSendersOwnId) {
  OpenRoom();
  Player& speaker = Join(5);
  Player& listener = Join(6);
  Player& newcomer = Join();

  speaker.net->SendToServer(Chat(6, "привет"));  // claims to be the listener
  // This connection has no car yet and so no id of its own to speak under; its line is dropped,
  // though it still hears the others.
  newcomer.net->SendToServer(Chat(99, "before my car"));
  // Paint settings travel in the same envelope as chat but are not relayed as chat, so of the
  // three messages sent only the first comes out.
  speaker.net->SendToServer(L::TalvynMessageToServer{
      .messsageKind = static_cast<int>(ToServer::ClientSendPaintSettings), .ClientId = 6, .value = "{}"});
  FenceAll();

  for (Player* player : {&speaker, &listener, &newcomer}) {
    ASSERT_EQ(player->inbox.messages.size(), 1u);
    EXPECT_EQ(player->inbox.messages[0].messsageKind, static_cast<int>(ToClient::RetranslateClientChatMessage));
    EXPECT_EQ(player->inbox.messages[0].ClientId, 5);
    EXPECT_EQ(player->inbox.messages[0].value, "привет");
  }
}

TEST_F(RoomTest, OneClientsFloodIsNotCopiedToEveryone) {
  OpenRoom();
  Player& flooder = Join(5);
  Player& listener = Join(6);
  constexpr int kSent = 200;
  // The lines are numbered so that the check below can tell that the start of the flood got
  // through, not some later part.
  for (int i = 0; i < kSent; ++i) flooder.net->SendToServer(Chat(5, "spam " + std::to_string(i)));
  FenceAll();
  // The first lines pass, as a player's few would; the rest of the flood goes no further.
  ASSERT_GE(listener.inbox.messages.size(), static_cast<std::size_t>(talvyn::RoomServer::kRelayBurst));
  // The number let through lies between the burst allowance and half of what was sent. The limit
  // drops lines and cuts off nobody, not even the sender.
  EXPECT_LT(listener.inbox.messages.size(), static_cast<std::size_t>(kSent) / 2);
  EXPECT_EQ(listener.inbox.messages[0].value, "spam 0");
  EXPECT_FALSE(listener.disconnected);
  EXPECT_FALSE(flooder.disconnected);
}

TEST_F(RoomTest, PlayerCreationsThatNoClientMayMakeAreRefused) {
  // Each row holds a creation, a label for failure messages and the English text the refused
  // player must be told.
  const struct {
    const char* what;
    L::CreatePlayer creation;
    const char* told;
  } cases[] = {
      {"an id already in the room", Creation(1), "You are already in this room."},
      {"no user's id", Creation(0), "Log in to play online."},
      {"a car the game does not have",
       [] {
         // A lambda called on the spot changes one field of an ordinary creation, so that field
         // alone sets the row apart from the last one, which is refused only because the room is
         // full.
         L::CreatePlayer c = Creation(3);
         c.prefab_name = "Spaceship";
         return c;
       }(),
       "The room cannot take this car."},
      {"a car template the game has but is no car",
       [] {
         L::CreatePlayer c = Creation(3);
         c.prefab_name = "Race/polygon_online/RaceFree";
         return c;
       }(),
       "The room cannot take this car."},
      {"a position that is not finite",
       [] {
         // NaN compares false with every number, so a range check such as y < low || y > high
         // would let it through.
         L::CreatePlayer c = Creation(3);
         c.pos.y = std::numeric_limits<float>::quiet_NaN();
         return c;
       }(),
       "The room cannot take this car."},
      {"one player beyond the room's size", Creation(3), "The room is full."},
  };
  // The room holds two, and both places are taken before the loop starts. The earlier rows must
  // still get their own reason and not "The room is full.", so the id and the car have to be
  // judged before the size.
  OpenRoom(2);
  Player& first = Join(1);
  Join(2);
  for (const auto& c : cases) {
    Player& refused = Join();
    refused.net->SendToServer(c.creation);
    // The reason has to arrive before the connection closes: once the client sees itself cut off,
    // the message must already be in its inbox.
    ASSERT_TRUE(RunUntil([&] { return refused.disconnected; })) << c.what;
    ASSERT_EQ(refused.inbox.stops.size(), 1u) << c.what;
    EXPECT_EQ(refused.inbox.stops[0].messageEN, c.told) << c.what;
    EXPECT_EQ(refused.spawnedCount(), 0u) << c.what;
  }
  // A second creation on a connection that has its player changes nothing.
  first.net->SendToServer(Creation(4));
  FenceAll();
  // Here the connection stays up, unlike in the rows above, since a player is already using it.
  EXPECT_FALSE(first.disconnected);
  EXPECT_EQ(room().room()->playerCount(), 2);
  EXPECT_EQ(first.spawnedCount(), 2u);
  EXPECT_EQ(server_world_->Find("car_4"), nullptr);
}

TEST_F(RoomTest, ALeavingPlayersCarGoesAndTheOthersAreToldWho) {
  OpenRoom();
  Player& staying = Join(11);
  Player& leaving = Join(12);
  // The other car must have been seen first, or the later drop back to one would prove nothing.
  ASSERT_TRUE(RunUntil([&] { return staying.spawnedCount() == 2; }));
  EXPECT_TRUE(room().room()->map().HasCar(12));
  EXPECT_NE(copy().Find("car_12"), nullptr);  // its stand-in in the room's copy of the map

  leaving.net->StopClient();
  ASSERT_TRUE(RunUntil([&] { return !staying.inbox.leaves.empty(); }));
  EXPECT_EQ(staying.inbox.leaves[0].playerId, 12);
  EXPECT_TRUE(RunUntil([&] { return staying.spawnedCount() == 1; }));
  EXPECT_EQ(room().room()->playerCount(), 1);
  EXPECT_TRUE(RunUntil([&] { return server_world_->Find("car_12") == nullptr; }));
  EXPECT_FALSE(room().room()->map().HasCar(12));
  EXPECT_EQ(copy().Find("car_12"), nullptr);

  // The same id may come back once it has gone.
  Player& back = Join(12);
  EXPECT_FALSE(back.disconnected);
  EXPECT_TRUE(RunUntil([&] { return staying.spawnedCount() == 2; }));
}

TEST_F(RoomTest, JoiningAndLeavingTwentyTimesLeavesNothingBehind) {
  OpenRoom();
  Player& staying = Join(1);
  // Both counts are taken with the staying player's car in place, so after the visits they must
  // come back to exactly these numbers.
  const std::size_t objects = server_world_->objectCount();
  const std::size_t copied = copy().objectCount();
  for (int i = 0; i < 20; ++i) {
    // i % 2 alternates between ids 100 and 101, so each id comes back ten times and would be
    // refused if its earlier visit had left it behind.
    Player& visitor = Join(100 + i % 2);  // the same two accounts again and again
    ASSERT_FALSE(visitor.disconnected) << i;
    visitor.net->StopClient();
    ASSERT_TRUE(RunUntil([&] { return room().room()->playerCount() == 1; })) << i;
  }
  ASSERT_TRUE(RunUntil([&] { return server_world_->objectCount() == objects; }));
  EXPECT_EQ(copy().objectCount(), copied);
  EXPECT_TRUE(RunUntil([&] { return staying.spawnedCount() == 1; }));
  // One notice for each visit, neither lost nor doubled.
  EXPECT_EQ(staying.inbox.leaves.size(), 20u);
}

TEST_F(RoomTest, EveryoneIsToldBeforeTheRoomStops) {
  OpenRoom();
  Player& player = Join(21);
  // The watcher has connected without a car; it is told of the stop all the same.
  Player& watcher = Join();
  room().Stop();
  ASSERT_TRUE(RunUntil([&] { return room().stopped(); }));
  for (Player* p : {&player, &watcher}) {
    // The message may still be on its way when the server counts itself as stopped, so each client
    // gets time to read it.
    ASSERT_TRUE(RunUntil([&] { return !p->inbox.stops.empty(); }));
    EXPECT_EQ(p->inbox.stops[0].messageEN, "The server is stopped.");
    EXPECT_EQ(p->inbox.stops[0].messageRU, "Сервер остановлен.");
  }
}

}  // namespace
}  // namespace room_test
