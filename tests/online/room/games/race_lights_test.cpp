/*
 * Checks the five-lamp start board, first drawn directly for each kind of light and then run on
 * its own clock. Once activated it counts down in red, starts the level's race, shows green and
 * finally hides itself until it is activated again. A drag zone can take it over, after which time
 * no longer changes what it shows.
 */
#include "online/room/games/race_lights.h"

#include <gtest/gtest.h>

#include "online/room/games/race.h"
#include "online/room/games/room_games_fixture.h"
#include "platform/ui/graphics/image.h"

namespace talvyn::testing {
namespace {

using Kind = RaceLights::RaceLightKind;

class RaceLightsTest : public RoomGamesTest {
 protected:
  RaceLightsTest() : board(&MakeBoard()) {}

  // What each lamp position shows, as dark-down, red, green and dark-up flags.
  RaceLights::LampState Shown(int i) const {
    // The order must match the fields of LampState, since the expected rows are compared with this
    // as a whole.
    return {board->lights_black_down[i]->object().activeSelf(), board->light_red[i]->object().activeSelf(),
            board->light_green[i]->object().activeSelf(), board->lights_black_up[i]->object().activeSelf()};
  }
  int RedLamps() const { return RoomGamesTest::RedLamps(*board); }
  float Alpha() const { return RoomGamesTest::Alpha(*board); }

  RaceLights* board = nullptr;
};

TEST_F(RaceLightsTest, RedCountsItsDarkLampsFromTheLeft) {
  struct Case {
    Kind kind;
    int count;
    int lamp;
    RaceLights::LampState shown;
  };
  // The count puts out lamps from index 0 up: with 3, lamps 0 to 2 are dark and 3 and 4 stay red.
  // Red replaces the lower dark picture and green the upper one.
  const Case cases[] = {
      {Kind::rlkRed, 0, 0, {false, true, false, true}}, {Kind::rlkRed, 0, 4, {false, true, false, true}},
      {Kind::rlkRed, 3, 2, {true, false, false, true}}, {Kind::rlkRed, 3, 3, {false, true, false, true}},
      {Kind::rlkRed, 5, 4, {true, false, false, true}}, {Kind::rlkGreen, 0, 1, {true, false, true, false}},
      {Kind::rlkOff, 0, 1, {true, false, false, true}},
  };
  for (const Case& c : cases) {
    board->ShowLights(c.kind, c.count);
    EXPECT_EQ(Shown(c.lamp), c.shown) << "kind " << static_cast<int>(c.kind) << " count " << c.count << " lamp "
                                      << c.lamp;
    EXPECT_EQ(board->mode, c.kind);
  }
}

TEST_F(RaceLightsTest, WaitsHiddenThenCountsDownGoesGreenStartsTheRaceAndGoes) {
  Frames(2);
  EXPECT_EQ(Alpha(), 0) << "the board shows nothing before the level restarts it";
  auto& race = world.CreateObject("RaceFree").AddComponent<Race>();
  race.SetEnabled(false);  // its own start would start it at once
  level->race = race;

  board->Activate();
  Frames(1);
  EXPECT_EQ(Alpha(), 1);
  EXPECT_EQ(RedLamps(), 5);
  Frames(100);  // about 1.7 s: two lamps out
  EXPECT_EQ(RedLamps(), 3);
  EXPECT_FALSE(race.started);
  // Makes 351 frames since activation, about 5.9 s, so the check does not hang on the exact frame
  // of the change. The next wait brings it to about 11 s.
  Frames(250);  // past 5 s
  EXPECT_EQ(board->mode, Kind::rlkGreen);
  EXPECT_TRUE(race.started) << "the countdown starts the level's race";
  EXPECT_TRUE(Shown(0).light_green) << "the race's start drew the green";
  Frames(310);  // past 10 s
  EXPECT_EQ(board->mode, Kind::rlkOff);
  EXPECT_EQ(Alpha(), 0);

  board->Activate();  // a new room
  Frames(1);
  EXPECT_EQ(board->mode, Kind::rlkRed);
  EXPECT_EQ(Alpha(), 1);
}

TEST_F(RaceLightsTest, AZoneTakesTheBoardOverForGood) {
  board->Activate();
  board->dzMode = true;
  board->ShowLights(Kind::rlkRed, 2);
  // About 11.7 s, long enough for a board on its own clock to have gone green and then off. The
  // two dark lamps set by hand still leave three red.
  Frames(700);
  EXPECT_EQ(board->mode, Kind::rlkRed);
  EXPECT_EQ(RedLamps(), 3);
  board->SetActive(false);
  EXPECT_EQ(Alpha(), 0);
  for (platform::Image* image : board->object().GetComponentsInChildren<platform::Image>(true)) {
    EXPECT_EQ(image->color.a, 0) << "every picture of the board goes";
  }
}

}  // namespace
}  // namespace talvyn::testing
