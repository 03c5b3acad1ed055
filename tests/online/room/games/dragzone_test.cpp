/*
 * Checks a drag strip that runs on the room clock: a repeating cycle of red, yellow and green, a
 * start area, a list of runners and a finish line. Cars that leave the start area in green become
 * runners, are reordered by how far they have to go, and are announced at the finish, where the
 * own car is paid by its place. The return to red ends the runs still open. The tests set the
 * clock by hand, let frames pass so the zone can follow, and call the trigger methods themselves.
 * Zone and finish refer to each other and share the race number.
 */
#include "online/room/games/dragzone.h"

#include <gtest/gtest.h>

#include <string>

#include "garage/stars/local_user_r.h"
#include "online/room/games/drag_finish.h"
#include "online/room/games/race.h"
#include "online/room/games/race_lights.h"
#include "online/room/games/room_games_fixture.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/ui/graphics/image.h"

namespace talvyn::testing {
namespace {

using Kind = RaceLights::RaceLightKind;

// Two rules side by side. NextPhase moves at most one phase on from the current one, while PhaseAt
// looks at the second alone: at second 5 a red zone stays red by the first rule and is green by
// the second. Green spans the turn of the cycle, from 114 through to 30 of the next.
TEST(DragzonePhaseTest, CycleSecondsGiveThePhases) {
  const DragzoneTimes defaults;
  struct Case {
    float t;
    DragzoneMode from, next, at_once;
  };
  const Case cases[] = {
      {50, DragzoneMode::dzRed, DragzoneMode::dzRed, DragzoneMode::dzRed},
      {110, DragzoneMode::dzRed, DragzoneMode::dzRed, DragzoneMode::dzYellow},
      {111, DragzoneMode::dzRed, DragzoneMode::dzYellow, DragzoneMode::dzYellow},
      {113, DragzoneMode::dzYellow, DragzoneMode::dzYellow, DragzoneMode::dzYellow},
      {114, DragzoneMode::dzYellow, DragzoneMode::dzGreen, DragzoneMode::dzGreen},
      {119, DragzoneMode::dzGreen, DragzoneMode::dzGreen, DragzoneMode::dzGreen},
      {29, DragzoneMode::dzGreen, DragzoneMode::dzGreen, DragzoneMode::dzGreen},
      {30, DragzoneMode::dzGreen, DragzoneMode::dzRed, DragzoneMode::dzRed},
      {5, DragzoneMode::dzRed, DragzoneMode::dzRed, DragzoneMode::dzGreen},  // a jump lands in green at once
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextPhase(c.from, c.t, defaults), c.next) << "second " << c.t;
    EXPECT_EQ(PhaseAt(c.t, defaults), c.at_once) << "second " << c.t;
  }
  // From second 108 on, one more lamp goes dark each second until all five are out at 113. Second
  // 111 gives 3 dark lamps, and 112.5 already counts as 5.
  for (auto [t, dark] : {std::pair{50.0f, 0}, {108.0f, 0}, {109.0f, 1}, {111.0f, 3}, {113.0f, 5}, {112.5f, 5}}) {
    EXPECT_EQ(CountdownDarkLamps(t, defaults), dark) << "second " << t;
  }
}

class DragzoneTest : public RoomGamesTest {
 protected:
  // A zone whose start area is at the origin with its finish 100 m down +z; the board and the race on the HUD.
  DragzoneTest() {
    text = &world.CreateObject(Race::kBonusText).AddComponent<platform::Text>();
    board = &MakeBoard();
    auto& race = world.CreateObject("RaceFree").AddComponent<Race>();
    level->race = race;
    // Kept by the fixture as well as by the zone, so that tests can read the colour the zone
    // paints it with.
    marking = std::make_shared<platform::Material>(platform::Shader::FromSource("marking", ""));
    platform::Object& finish_object = world.CreateObject("DragFinish1");
    finish_object.transform().SetPosition({0, 0, 100});
    finish = &finish_object.AddComponent<DragFinish>();
    zone = &world.CreateObject("Dragzone1").AddComponent<Dragzone>();
    zone->dz = {marking};
    zone->finish = *finish;
    // The link is needed both ways: the zone takes its finish position and passes on its race
    // number, and the finish needs the zone's runners.
    finish->dragzone = *zone;
    // Comes last because this frame is the first to run, and the zone must find its finish, board
    // and marking in place. Second 50 lies well inside red.
    At(50);
  }

  // Runs a single frame, enough for one phase change but not for the board to show it.
  void At(double clock) {
    room->clock = clock;
    Frames(1);
  }
  // Sets the room clock to `clock` and lets the zone's frames walk through the phases up to it.
  void WalkTo(double clock) {
    room->clock = clock;
    Frames(4);
  }
  // Only moves the car. Entering, leaving and finishing are separate calls, so a test decides
  // exactly when each happens.
  void Drive(TestRacer& car, glm::vec3 to) { car.transform().SetPosition(to); }
  void Leave(TestRacer& car) { zone->OnTriggerExit(Body(car)); }
  void Enter(TestRacer& car) { zone->OnTriggerEnter(Body(car)); }
  void Finish(TestRacer& car) { finish->OnTriggerEnter(Body(car)); }
  // Ids from first place to last, since the list itself holds the running order.
  std::vector<int> Order() const {
    std::vector<int> ids;
    for (const RacingPlayerRef& runner : zone->playersInRace) ids.push_back(runner->id);
    return ids;
  }
  // The base helper must be named with its class: this method hides it, and a plain call with the
  // board would not compile.
  int RedLamps() const { return RoomGamesTest::RedLamps(*board); }
  float BoardAlpha() const { return Alpha(*board); }
  // Cars inside the start area, then green.
  void StartGreenWith(std::initializer_list<TestRacer*> cars) {
    for (TestRacer* car : cars) Enter(*car);
    WalkTo(115);
    ASSERT_EQ(zone->mode, DragzoneMode::dzGreen);
  }

  Dragzone* zone = nullptr;
  DragFinish* finish = nullptr;
  RaceLights* board = nullptr;
  platform::Text* text = nullptr;
  std::shared_ptr<platform::Material> marking;
};

TEST_F(DragzoneTest, StartsRedAndOwnsTheBoard) {
  // The fixture never sets the number; it matches the digit at the end of the zone object's name.
  EXPECT_EQ(zone->Number, 1);
  EXPECT_EQ(zone->mode, DragzoneMode::dzRed);
  EXPECT_EQ(marking->color(), (platform::Color{1, 0, 0, 1}));
  EXPECT_TRUE(board->dzMode);
  // The zone has taken the board over but keeps it invisible until the own car is in the start
  // area.
  EXPECT_EQ(BoardAlpha(), 0);
  EXPECT_EQ(zone->finishPos, glm::vec3(0, 0, 100));
}

TEST_F(DragzoneTest, OwnCarInTheStartAreaSeesTheCountdown) {
  TestRacer& own = Car(7, true);
  Enter(own);
  EXPECT_TRUE(zone->ThisPlayerIN);
  EXPECT_EQ(BoardAlpha(), 1);
  // Entering shows the board at once, but the lamps are drawn by a frame, so one has to pass
  // before they are counted.
  At(50);
  EXPECT_EQ(RedLamps(), 5);
  WalkTo(111);
  EXPECT_EQ(zone->mode, DragzoneMode::dzYellow);
  EXPECT_EQ(marking->color(), (platform::Color{1, 0.92156863f, 0.015686275f, 1}));
  EXPECT_EQ(RedLamps(), 2) << "two seconds to go";
  WalkTo(114);
  EXPECT_EQ(zone->mode, DragzoneMode::dzGreen);
  EXPECT_TRUE(board->light_green[0]->object().activeSelf());
  WalkTo(150);
  EXPECT_EQ(zone->mode, DragzoneMode::dzRed) << "second 30 of the next cycle";
  // The number goes up when red returns, in the zone and in its finish together, so that both
  // speak of the same race.
  EXPECT_EQ(zone->race_no, 1);
  EXPECT_EQ(finish->race_no, 1);
  Leave(own);
  EXPECT_FALSE(zone->ThisPlayerIN);
  EXPECT_EQ(BoardAlpha(), 0);
}

// Uses single frames on purpose: the four of WalkTo would hide that the phase changes one frame
// before the board shows it.
TEST_F(DragzoneTest, FrameThatChangesThePhaseLeavesTheBoardAsItWas) {
  TestRacer& own = Car(7, true);
  Enter(own);
  WalkTo(113);
  ASSERT_EQ(RedLamps(), 0);
  At(114);
  EXPECT_EQ(zone->mode, DragzoneMode::dzGreen);
  EXPECT_FALSE(board->light_green[0]->object().activeSelf()) << "green shows from the next frame on";
  Frames(1);
  EXPECT_TRUE(board->light_green[0]->object().activeSelf());
  At(150);
  EXPECT_EQ(zone->mode, DragzoneMode::dzRed);
  EXPECT_EQ(RedLamps(), 0) << "the countdown shows from the next frame on";
  Frames(1);
  EXPECT_EQ(RedLamps(), 5);
}

// With a cycle of 120 seconds these clocks fall on seconds 5, 80, 112 and 115. Stepping from phase
// to phase could not get there in one call; the zone has to take the phase straight from the
// clock.
TEST_F(DragzoneTest, NewRoomClockRephasesAtOnce) {
  for (auto [clock, phase] : {std::pair{125.0, DragzoneMode::dzGreen},
                              {200.0, DragzoneMode::dzRed},
                              {232.0, DragzoneMode::dzYellow},
                              {235.0, DragzoneMode::dzGreen}}) {
    room->clock = clock;
    zone->mode = DragzoneMode::dzInactive;  // whatever it was, the clock's second decides
    Frames(1);
    zone->SetServerTime();
    EXPECT_EQ(zone->mode, phase) << "clock " << clock;
  }
}

TEST_F(DragzoneTest, HostTellsTheRoomOfEachPhaseChangeOnly) {
  room->hosting = true;
  WalkTo(111);
  // Four frames passed but only one phase change, red to yellow, so there is one notice.
  EXPECT_EQ(room->clockNotices, 1);
  zone->SetServerTime();
  Frames(2);
  EXPECT_EQ(room->clockNotices, 1) << "re-phasing from a clock notice sends none";
  room->hosting = false;
  WalkTo(114);
  EXPECT_EQ(room->clockNotices, 1) << "a client leaves the clock to the room";
}

// A second entry of the same car adds nothing, and a single exit removes it even after two
// entries. Leaving in red drops the car from the start area without making it a runner.
TEST_F(DragzoneTest, RunsStartOnlyByLeavingInGreen) {
  TestRacer& own = Car(7, true);
  TestRacer& other = Car(8, false);
  Enter(own);
  Enter(other);
  Enter(other);  // its second collider
  EXPECT_EQ(zone->players.size(), 2u);
  Leave(other);
  EXPECT_TRUE(zone->playersInRace.empty()) << "leaving in red starts nothing";
  EXPECT_EQ(zone->players.size(), 1u);

  WalkTo(115);
  Leave(own);
  EXPECT_EQ(Order(), std::vector<int>{7});
  EXPECT_EQ(text->text(), "START!");
  EXPECT_EQ(own.place, "1");
  Enter(own);
  EXPECT_TRUE(zone->playersInRace.empty()) << "driving back in gives the run up";
  Leave(own);
  EXPECT_EQ(Order(), std::vector<int>{7}) << "and leaving again starts a new one";
}

TEST_F(DragzoneTest, PlacesStepSwapsOnlyUnfinishedRunnersThatAreStrictlyOutrun) {
  TestRacer& a = Car(1, false, {0, 0, 0});
  TestRacer& b = Car(2, false, {0, 0, 0});
  TestRacer& c = Car(3, false, {0, 0, 0});
  StartGreenWith({&a, &b, &c});
  for (TestRacer* car : {&a, &b, &c}) Leave(*car);
  ASSERT_EQ(Order(), (std::vector<int>{1, 2, 3}));
  Frames(6);
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3})) << "equal distances never swap";

  // Car 3 now has 40 m to go against 100 for the others, so it moves from last to first, while 1
  // and 2 keep their order.
  Drive(c, {0, 0, 60});
  Frames(6);
  EXPECT_EQ(Order(), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(c.place, "1");
  EXPECT_EQ(a.place, "2");

  zone->playersInRace[1]->finished = true;  // 1 has finished
  // Car 2 is 10 m from the line and has outrun car 3 as well, yet it stays last: the finished
  // runner stands between them in the list.
  Drive(b, {0, 0, 90});
  Frames(6);
  EXPECT_EQ(Order(), (std::vector<int>{3, 1, 2})) << "nobody passes a finished runner";
}

// The own car leaves first and so leads the list. Its second crossing adds neither stars nor a
// chat line. The first three places are announced with an exclamation mark, the fourth with a full
// stop.
TEST_F(DragzoneTest, FinishAnnouncesPlacesAndPaysTheOwnCarByThem) {
  TestRacer& own = Car(7, true, {0, 0, 0}, "me");
  std::vector<TestRacer*> others = {&Car(1, false, {}, "ann"), &Car(2, false, {}, "bob"), &Car(3, false, {}, "cid")};
  StartGreenWith({&own, others[0], others[1], others[2]});
  Leave(own);
  for (TestRacer* car : others) Leave(*car);
  ASSERT_EQ(Order().size(), 4u);

  Finish(own);
  Finish(own);  // a second crossing
  // The values here fit five stars for each runner left behind: first of four gives 3 × 5 = 15,
  // first of two gives 5, last of four gives 0.
  EXPECT_EQ(LocalUserR::GetR(), 15);
  EXPECT_EQ(text->text(), "15");
  for (TestRacer* car : others) Finish(*car);
  EXPECT_EQ(ChatLines(), (std::vector<std::string>{"me gets 1 place!", "ann gets 2 place!", "bob gets 3 place!",
                                                   "cid gets 4 place."}));
  EXPECT_EQ(LocalUserR::GetR(), 15) << "other players' finishes pay nothing here";
  EXPECT_EQ(DragFinish::FinishStars(4, 4), 0);
  EXPECT_EQ(DragFinish::FinishStars(2, 1), 5);
  EXPECT_EQ(DragFinish::FinishStars(1, 1), 0) << "a runner alone earns nothing";
}

// The texts begin with a space because the racer's name is put in front of them.
TEST_F(DragzoneTest, RussianPlaceTexts) {
  plainSettings().SetString("Lang", "RU");
  EXPECT_EQ(DragFinish::RacerFinishedString(2), " занял 2 место!");
  EXPECT_EQ(DragFinish::RacerFinishedString(5), " занял 5 место.");
}

// Clock 150 is second 30 of the next cycle, when red returns. The list is emptied and the place
// label cleared, so a later crossing finds no run to reward.
TEST_F(DragzoneTest, RedCallsUnfinishedRunsOffUnpaid) {
  TestRacer& own = Car(7, true);
  StartGreenWith({&own});
  Leave(own);
  ASSERT_EQ(own.place, "1");
  WalkTo(150);
  EXPECT_TRUE(zone->playersInRace.empty());
  EXPECT_EQ(own.place, "");
  Finish(own);
  EXPECT_EQ(LocalUserR::GetR(), 0);
}

// Car 1 has left in green and is a runner, car 2 is still in the start area, so each list holds
// one of them when the removals come.
TEST_F(DragzoneTest, PlayerLeavingTheRoomLeavesBothLists) {
  TestRacer& a = Car(1, false);
  TestRacer& b = Car(2, false);
  StartGreenWith({&a, &b});
  Leave(a);
  zone->RemovePlayerWithID(1);
  zone->RemovePlayerWithID(2);
  EXPECT_TRUE(zone->players.empty());
  EXPECT_TRUE(zone->playersInRace.empty());
}

}  // namespace
}  // namespace talvyn::testing
