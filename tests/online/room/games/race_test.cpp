/*
 * Drives the race and its pickups by direct calls, with no room server: the fixture builds five
 * places and three pickups, and the tests trigger, move or number pickups, then read back the star
 * total, the HUD text and each pickup's parent place. Pickup numbers start at 1, while places and
 * the bonus array start at 0, so pickup 2 is bonus[1]. The remaining tests cover the bonus text's
 * fade over fixed frames, its removal with the race, and the layer collision rules.
 */
#include "online/room/games/race.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "garage/stars/local_user_r.h"
#include "online/room/games/race_bonus.h"
#include "online/room/games/room_games_fixture.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"

namespace talvyn::testing {
namespace {

class RaceTest : public RoomGamesTest {
 protected:
  static constexpr int kPlaces = 5;

  // The race with its places 10 m apart and its pickups "bonus1" to "bonus3" on the first three, and the HUD's
  // bonus text.
  RaceTest() {
    text = &world.CreateObject(Race::kBonusText).AddComponent<platform::Text>();
    platform::Object& object = world.CreateObject("RaceFree");
    platform::Object& places = world.CreateObject(Race::kPlaces, &object.transform());
    for (int i = 0; i < kPlaces; ++i) {
      platform::Object& place = world.CreateObject("Place" + std::to_string(i), &places.transform());
      place.transform().SetPosition({10.0f * i, 0, 0});
      // Places 3 and 4 stay empty, so a pickup has somewhere free to move to.
      if (i >= 3) continue;
      platform::Object& pickup = world.CreateObject("bonus" + std::to_string(i + 1), &place.transform());
      bonus[i] = &pickup.AddComponent<RaceBonus>();
    }
    race = &object.AddComponent<Race>();
    level->race = *race;
    Frames(1);
  }

  // A pickup's place is its parent transform, so a move shows as a new parent and not only as a
  // new position.
  platform::Transform& PlaceOf(int pickup) { return *bonus[pickup - 1]->transform().parent(); }

  Race* race = nullptr;
  RaceBonus* bonus[3] = {};
  platform::Text* text = nullptr;
};

TEST_F(RaceTest, OwnCarTakesAPickupOnceAndPaysItsStars) {
  TestRacer& own = Car(7, true);
  TestRacer& other = Car(8, false);
  bonus[1]->OnTriggerEnter(Body(other));
  EXPECT_FALSE(bonus[1]->completed()) << "another player's car takes nothing on this client";
  EXPECT_EQ(LocalUserR::GetR(), 0);

  bonus[1]->OnTriggerEnter(Body(own));
  // Three takes pay once: the second contact and the direct call find the pickup completed, so the
  // total stays 1.
  bonus[1]->OnTriggerEnter(Body(own));
  bonus[1]->TakeBonus();  // the car's own trigger finds it taken
  EXPECT_TRUE(bonus[1]->completed());
  EXPECT_EQ(LocalUserR::GetR(), 1);
  EXPECT_EQ(text->text(), "+1");
  EXPECT_TRUE(race->showTxtBonus);

  // The car is still the own one and pickup 1 is still untaken, which leaves the missing "Player"
  // tag as the only ground for refusal.
  own.object().SetTag("Untagged");
  bonus[0]->OnTriggerEnter(Body(own));
  EXPECT_FALSE(bonus[0]->completed()) << "only a car's body takes pickups";
}

TEST_F(RaceTest, RoomServerMovesAPickupToItsNewPlaceAndRearmsIt) {
  Car(7, true);
  bonus[1]->TakeBonus();
  race->MoveBonus(2, 4);
  EXPECT_EQ(PlaceOf(2).object().name(), "Place4");
  EXPECT_EQ(bonus[1]->transform().position(), glm::vec3(40, 0, 0));
  EXPECT_FALSE(bonus[1]->completed());
  EXPECT_EQ(PlaceOf(1).object().name(), "Place0") << "only the named pickup moves";

  // Each pair breaks one bound: place 5 is one past the last, -1 is before the first, and pickups
  // 4 and 0 lie on either side of 1 to 3.
  for (auto [number, place] : {std::pair{2, 5}, {2, -1}, {4, 3}, {0, 3}}) {
    race->MoveBonus(number, place);
    EXPECT_EQ(PlaceOf(2).object().name(), "Place4") << "pickup " << number << " to place " << place;
    EXPECT_EQ(PlaceOf(1).object().name(), "Place0");
  }
}

TEST_F(RaceTest, NewPlaceIsAFreeOneOrTheSameWhenNoneIs) {
  platform::Random random(5);
  const std::vector<bool> taken = {true, false, true, false, true};
  for (int draw = 0; draw < 50; ++draw) {
    const int p = Race::ChooseFreePlace(taken, 0, random);
    EXPECT_TRUE(p == 1 || p == 3) << p;
  }
  // With no place free the second argument comes back, so a pickup at place 2 stays there.
  EXPECT_EQ(Race::ChooseFreePlace({true, true, true}, 2, random), 2);
}

TEST_F(RaceTest, PickupNumberIsTheDigitAfterItsName) {
  for (auto [name, number] : {std::pair{"bonus2", 2}, {"bonus3x", 3}, {"bonus", -1}, {"bonusX", -1}}) {
    EXPECT_EQ(Race::bonusNumberFromName(world.CreateObject(name)), number) << name;
  }
}

TEST_F(RaceTest, BonusTextFadesInAndOutAndRestartsWhenSetAgain) {
  race->ShowBonus("+3");
  Frames(30);
  // Thirty frames of 1/60 s make 0.5 s, so the alpha follows the sine of elapsed time times the
  // fade rate.
  EXPECT_NEAR(text->color.a, std::sin(0.5 * Race::kBonusTextFade), 0.03);
  Frames(30);
  race->ShowBonus("+5");
  Frames(1);
  EXPECT_LT(text->color.a, 0.1f) << "the second text fades in from the start";
  EXPECT_EQ(text->text(), "+5");
  Frames(125);
  EXPECT_FALSE(race->showTxtBonus);
}

TEST_F(RaceTest, LeavingTheRoomTakesTheBonusTextAndTheBoardOffTheHud) {
  RaceLights& board = MakeBoard();
  board.Activate();
  race->ShowBonus("+1");
  Frames(40);
  ASSERT_GT(text->color.a, 0.5f);
  world.Destroy(race->object());
  Frames(1);
  EXPECT_EQ(text->color.a, 0);
  EXPECT_EQ(Alpha(board), 0);
}

TEST_F(RaceTest, ChickenPaysItsBonus) {
  race->CompleteChicken(1, 12);
  EXPECT_EQ(LocalUserR::GetR(), 12);
  EXPECT_EQ(text->text(), "+12");
}

TEST_F(RaceTest, LayerRulesHoldInTheRoomAndTurnOverWhenItIsLeft) {
  platform::Physics& physics = world.physics();
  // The second rule leaves hasCollision at its default, which must mean no collision. Layer 9 is
  // set to ignore itself beforehand, so the first rule has something to undo.
  race->collisions = {{.layer1 = 9, .layer2 = 9, .hasCollision = true}, {.layer1 = 9, .layer2 = 12}};
  physics.IgnoreLayerCollision(9, 9, true);
  race->ApplyLayersPhysic(true);
  EXPECT_FALSE(physics.GetIgnoreLayerCollision(9, 9));
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(9, 12));
  // Passing false applies each rule inverted instead of restoring earlier settings: 9 with 9 is
  // ignored again and 9 with 12 collides, whichever layer is named first.
  race->ApplyLayersPhysic(false);
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(9, 9));
  EXPECT_FALSE(physics.GetIgnoreLayerCollision(12, 9));
}

}  // namespace
}  // namespace talvyn::testing
