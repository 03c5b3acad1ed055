// The bonus race in a room: a pickup taken here goes to a free place only when the room says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/room/games/race.h"
#include "online/room/games/race_bonus.h"
#include "online/room/room_client_fixture.h"

namespace talvyn::testing {
namespace {

class RaceRoomTest : public RoomClientTest {
 protected:
  static constexpr int kPlaces = 5;

  // The room map's race: places 10 m apart, the pickups on the first three.
  void MakeRace() {
    platform::Object& object = world.CreateObject("RaceFree");
    platform::Object& places = world.CreateObject(Race::kPlaces, &object.transform());
    for (int i = 0; i < kPlaces; ++i) {
      platform::Object& place = world.CreateObject("Place" + std::to_string(i), &places.transform());
      place.transform().SetPosition(PlaceAt(i));
      if (i < 3)
        pickups[i] = &world.CreateObject("bonus" + std::to_string(i + 1), &place.transform()).AddComponent<RaceBonus>();
    }
    hub->gc->race = object.AddComponent<Race>();
    server->RegisterServerHandler<LobbyUtils::PlayerGetBonusToServer>(
        [this](platform::NetConnection&, const LobbyUtils::PlayerGetBonusToServer& m) { asked.push_back(m); });
    Frames(2);
  }
  static glm::vec3 PlaceAt(int i) { return {10.0f * i, 0, 0}; }
  glm::vec3 At(int pickup) const { return pickups[pickup - 1]->transform().position(); }

  RaceBonus* pickups[3] = {};
  std::vector<LobbyUtils::PlayerGetBonusToServer> asked;
};

TEST_F(RaceRoomTest, TakenPickupAsksForAFreePlaceAndMovesWhenTheRoomSaysSo) {
  Join();
  MakeRace();
  // Joining late: the room put pickup 1 on place 3, by its position.
  Send(LobbyUtils::AllBonusPos{.pos1 = PlaceAt(3), .pos2 = PlaceAt(1), .pos3 = PlaceAt(2)});
  ASSERT_TRUE(RunUntil([this] { return At(1) == PlaceAt(3); }));

  pickups[1]->TakeBonus();
  ASSERT_TRUE(RunUntil([this] { return !asked.empty(); }));
  EXPECT_EQ(asked[0].bonusNumber, 2);
  EXPECT_TRUE(asked[0].newBonusPos == 0 || asked[0].newBonusPos == 4) << asked[0].newBonusPos;
  Frames(10);
  EXPECT_TRUE(pickups[1]->completed()) << "it waits for the room";
  EXPECT_EQ(At(2), PlaceAt(1));

  Send(LobbyUtils::PlayerGetBonusToClients{.bonusNumber = 2, .newBonusPos = asked[0].newBonusPos});
  ASSERT_TRUE(RunUntil([this] { return !pickups[1]->completed(); }));
  EXPECT_EQ(At(2), PlaceAt(asked[0].newBonusPos));

  // A pickup or a place the map lacks is ignored.
  Send(LobbyUtils::PlayerGetBonusToClients{.bonusNumber = 7, .newBonusPos = 1});
  Send(LobbyUtils::PlayerGetBonusToClients{.bonusNumber = 3, .newBonusPos = kPlaces});
  Frames(20);
  EXPECT_EQ(At(3), PlaceAt(2));
}

}  // namespace
}  // namespace talvyn::testing
