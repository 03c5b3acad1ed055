// Leaving a highway: the exits and scene triggers that store the route point and the driving progress once,
// the stage points that progress is worth, and the route map's segments that open with it.

#include "world/level/level_exits.h"

#include <gtest/gtest.h>

#include "core/helpers/t4c.h"
#include "level_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/ui/graphics/image.h"
#include "world/level/kor_exp.h"
#include "world/level/route_map.h"

namespace level_test {
namespace {

using platform::Object;
using talvyn::GameControl;

constexpr float kExitZ = 200;  // m from the spawn
// At this speed the car covers 0.4 m in a frame of 0.02 s, far less than the trigger's depth of 2
// m, so it cannot jump over the box between two steps.
constexpr float kSpeed = 20;   // m/s

// A trigger box across the road at kExitZ.
template <class Trigger>
Trigger& AddTrigger(platform::World& w, const char* name) {
  Object& exit = w.CreateObject(name);
  exit.transform().SetPosition({0, 0, kExitZ});
  auto& box = exit.AddComponent<platform::BoxCollider>();
  box.SetSize({20, 10, 2});
  // As a trigger the box reports the car without stopping it, so the car drives on through it and
  // the bumper and the body can each set it off.
  box.SetIsTrigger(true);
  return exit.AddComponent<Trigger>();
}

struct Stored {
  float sa1, stime;
  // Exact comparison of the floats is intended: once paid, the progress must not change by even
  // the smallest amount.
  bool operator==(const Stored&) const = default;
};

class Exits : public testing::Test {
 protected:
  Stored Progress() {
    const auto& store = level.world.settings();
    return {store.GetFloat("sa1", 0), store.GetFloat("stime", 0)};
  }
  // Drives the car along +z until the scene changes; returns the progress stored when the route point first
  // was, and checks it never changes after.
  Stored DriveThrough(GameControl& gc, const std::string& stored_key) {
    // Stays empty until the key appears, so a route point that is never stored returns {-1, -1},
    // which no real progress equals. The loop gives up after 2000 frames, or 800 m at full speed,
    // instead of hanging.
    std::optional<Stored> first;
    for (int frame = 0; frame < 2000 && level.world.sceneName() != "map"; ++frame) {
      // The speed is set anew each frame so that the distance and the time can be worked out
      // exactly. The loop tests the scene's name first, because gc belongs to the level's scene
      // and must not be used once the map has replaced it.
      if (gc.car) gc.car->GetComponent<platform::Rigidbody>()->SetVelocity({0, 0, kSpeed});
      level.Frames();
      if (!first && level.world.settings().HasKey(stored_key)) first = Progress();
      if (first) {
        EXPECT_EQ(Progress(), *first) << "paid again in frame " << frame;
      }
    }
    return first.value_or(Stored{-1, -1});
  }

  LevelWorld level;
};

TEST_F(Exits, AnExitStoresThePointAndPaysOnceForEveryColliderOfTheCar) {
  // A starting score of 10 shows that the exit adds to the stored progress and does not overwrite
  // it.
  level.world.settings().SetFloat("sa1", 10);
  GameControl& gc =
      level.Play({.extra = [](platform::World& w) { AddTrigger<talvyn::KorTeleporter>(w, "exit").GotoPoint = "P3"; }});
  Stored paid = DriveThrough(gc, "PlayerPoint");

  EXPECT_EQ(level.world.sceneName(), "map");
  EXPECT_EQ(level.world.settings().GetString("PlayerPoint"), "P3");
  EXPECT_TRUE(level.world.settings().GetBool("P3"));
  EXPECT_FALSE(level.world.settings().GetBool("M5Opened"));
  // The front reaches the box 2 m short of its centre, the car being 4.3 m long with its bumper.
  float metres = kExitZ - 1 - 2.25f;
  // The car has gone 200 - 1 - 2.25 = 196.75 m, worth a point per 5 m: 10 + 39.35 = 49.35. The
  // time is 196.75 / 20, about 9.84 s. The tolerances leave room for the frame in which the
  // contact is noticed.
  EXPECT_NEAR(paid.sa1, 10 + metres / 5, 0.5f);
  EXPECT_NEAR(paid.stime, metres / kSpeed, 0.05f);
}

TEST_F(Exits, TheRoadEndsLeadTowardTheNextSegmentOnTheMap) {
  GameControl& gc =
      level.Play({.extra = [](platform::World& w) { AddTrigger<talvyn::KorTeleporter>(w, "exit").GotoPoint = "P21"; }});
  DriveThrough(gc, "PlayerPoint");
  EXPECT_TRUE(level.world.settings().GetBool("M5Opened"));

  // The map: the segment that starts at the point reached is offered and marked; one beyond it is not.
  std::vector<talvyn::JumpSprite*> buttons;
  // Takes the place of the empty "map" from the LevelWorld constructor. The lambda fills the
  // buttons list when the scene loads, so the list must outlive that load, and its size is
  // asserted before it is indexed.
  level.world.resources().AddScene("map", [&](platform::World& w) {
    for (auto [from, to] : {std::pair{"P0", "P1"}, std::pair{"P21", "P22"}, std::pair{"P22", "P23"}}) {
      Object& button = w.CreateObject(std::string(from) + "-" + to);
      Object& marker = w.CreateObject("marker", &button.transform());
      marker.AddComponent<platform::Image>();
      auto& jump = button.AddComponent<talvyn::JumpSprite>();
      jump.PlayerPoint1 = from;
      jump.PlayerPoint2 = to;
      buttons.push_back(&jump);
    }
  });
  level.world.LoadScene("map");
  level.Frames(2);
  ASSERT_EQ(buttons.size(), 3u);
  EXPECT_TRUE(buttons[0]->object().activeSelf());
  // P21 was stored as reached by the exit above, while P22 was not, so the segment that begins at
  // P22 stays hidden.
  EXPECT_TRUE(buttons[1]->object().activeSelf());
  EXPECT_FALSE(buttons[2]->object().activeSelf());
  auto marker_color = [](talvyn::JumpSprite* b) {
    return b->transform().children()[0]->object().GetComponent<platform::Image>()->color;
  };
  EXPECT_EQ(marker_color(buttons[1]), (platform::Color{1, 0, 0, 1}));
  EXPECT_NE(marker_color(buttons[0]), (platform::Color{1, 0, 0, 1}));

  // The target scene's name is asked of the same table the level uses, and the scene is registered
  // before the click so that there is something to load.
  std::string next_scene = talvyn::T4C::WayFromPoint("P22");
  level.world.resources().AddScene(next_scene, [](platform::World&) {});
  buttons[1]->OnClick();
  level.Seconds(1);
  EXPECT_EQ(level.world.sceneName(), next_scene);
  // Choosing a segment stores its far end, P22, as the player's point and marks it as visited,
  // ahead of the drive that leads there.
  EXPECT_EQ(level.world.settings().GetString("PlayerPoint"), "P22");
  EXPECT_TRUE(level.world.settings().GetBool("P22"));
}

TEST_F(Exits, InFactoryModeAnExitDoesNothingAndOnlineItPaysNothing) {
  {
    LevelWorld factory;
    factory.world.settings().SetBool("FactoryMode", true);
    factory.world.resources().AddScene(
        "mission", [](platform::World& w) { AddTrigger<talvyn::KorTeleporter>(w, "exit").GotoPoint = "P3"; });
    factory.world.LoadScene("mission");
    factory.Frames(2);
    // Trigger() is called directly, so the test needs neither a car nor a level controller in this
    // scene, and the second that follows gives a wrong scene change time to show.
    factory.world.Find<talvyn::KorTeleporter>("exit")->Trigger();
    factory.Seconds(1);
    EXPECT_EQ(factory.world.sceneName(), "mission");
    EXPECT_FALSE(factory.world.settings().HasKey("PlayerPoint"));
  }
  GameControl& gc =
      level.Play({.extra = [](platform::World& w) { AddTrigger<talvyn::KorTeleporter>(w, "exit").GotoPoint = "P3"; }});
  // Going online only after Play lets the offline start spawn the car first. At z = 150 an offline
  // exit would pay 150 / 5 = 30 points, so a progress of zero shows that nothing was paid.
  gc.online = true;
  gc.car->transform().SetPosition({0, 0, 150});
  level.world.Find<talvyn::KorTeleporter>("exit")->Trigger();
  level.Seconds(1);
  EXPECT_EQ(level.world.sceneName(), "map");
  EXPECT_EQ(level.world.settings().GetString("PlayerPoint"), "P3");
  EXPECT_EQ(Progress(), (Stored{0, 0}));
}

TEST_F(Exits, TheLevelTakesTheExitNearestTheRoadsEnd) {
  GameControl& gc = level.Play({.road = true, .extra = [](platform::World& w) {
                                  Object& near_end = w.CreateObject("end");
                                  // Point 9 ends the road at z = 450, and this exit stands 5 m
                                  // beside it. The other exit is at the origin, right where the
                                  // car spawns, so picking the exit nearest the car would store
                                  // P2.
                                  near_end.transform().SetPosition({5, 0, 9 * TestRoad::kNavSpacing});
                                  near_end.AddComponent<talvyn::KorTeleporter>().GotoPoint = "P4";
                                  w.CreateObject("start").AddComponent<talvyn::KorTeleporter>().GotoPoint = "P2";
                                }});
  gc.GotoNextLevel();
  EXPECT_EQ(level.world.settings().GetString("PlayerPoint"), "P4");
}

TEST_F(Exits, AScoringSceneTriggerAddsTheDistanceOnceAndNoTime) {
  GameControl& gc = level.Play({.extra = [](platform::World& w) {
    auto& trigger = AddTrigger<talvyn::SceneOnTrigger>(w, "to-garage");
    trigger.scene = "garage";
    // Scoring has to be asked for on this trigger. With the fade the level stays loaded for a
    // while after the contact, with the car still driving, which is when a second payment would
    // show.
    trigger.addScore = true;
    trigger.fadeOut = true;
  }});
  std::optional<Stored> first;
  for (int frame = 0; frame < 2000 && level.world.sceneName() != "garage"; ++frame) {
    gc.car->GetComponent<platform::Rigidbody>()->SetVelocity({0, 0, kSpeed});
    level.Frames();
    if (!first && Progress().sa1 > 0) first = Progress();
    if (first) {
      EXPECT_EQ(Progress(), *first);
    }
  }
  ASSERT_TRUE(first);
  EXPECT_EQ(level.world.sceneName(), "garage");
  // The front meets the box after 196.75 m, as at the other exits, which makes about 39.35 points;
  // unlike those exits, this trigger stores neither time nor a route point.
  EXPECT_NEAR(first->sa1, (kExitZ - 3.25f) / 5, 0.5f);
  EXPECT_EQ(first->stime, 0);
  EXPECT_FALSE(level.world.settings().HasKey("PlayerPoint"));
}

struct StageCase {
  float sa1, stime;
  int visited;
  int stage;
};

TEST(StagePoints, TheLeastOfDistanceFifteenPerSecondAndFiveThousandPerPointRoundedHalfToEven) {
  // The result is the least of sa1, 15 × stime and 5000 × visited. The first case compares 200,
  // 1800 and 5000 and gives 200; the second compares 10000, 1500 and 5000 and gives 1500. The
  // halves 10.5 and 11.5 go to 10 and 12, where ordinary rounding would make 11 of the first.
  const StageCase cases[] = {
      {200, 120, 1, 200},                             // distance
      {10000, 100, 1, 1500},                          // time
      {10000, 10000, 1, 5000},                        // visited points
      {10.5f, 1000, 1, 10},                           // halves to even
      {11.5f, 1000, 1, 12},    {10000, 10000, 0, 0},  // nothing visited
  };
  for (const StageCase& c : cases) {
    LevelWorld level;
    auto& store = level.world.settings();
    store.SetFloat("sa1", c.sa1);
    store.SetFloat("stime", c.stime);
    for (int i = 0; i < c.visited; ++i) store.SetBool("P" + std::to_string(i), true);
    // In the case with nothing visited, counting this point would lift the limit from 0 to 5000,
    // so the expected 0 proves that it is left out.
    store.SetBool("P36", true);  // beyond the counted points
    auto& exp = level.world.CreateObject("KorExp").AddComponent<talvyn::KorExp>();
    EXPECT_EQ(exp.GetExp(), c.stage) << c.sa1 << " " << c.stime << " " << c.visited;
  }
}

TEST(StagePoints, SpendingLowersTheDistanceScoreAndTheNextReadRecomputes) {
  LevelWorld level;
  auto& store = level.world.settings();
  store.SetFloat("sa1", 800);
  store.SetFloat("stime", 1000);
  store.SetBool("P0", true);
  auto& exp = level.world.CreateObject("KorExp").AddComponent<talvyn::KorExp>();
  ASSERT_EQ(exp.GetExp(), 800);
  // Distance is the limit before and after, at 800 and then 500 against 15000 for time and 5000
  // for points. The spending is written to the stored sa1, so it lasts beyond this component.
  exp.UpdateStage(-300);
  EXPECT_EQ(exp.GetExp(), 500);
  EXPECT_FLOAT_EQ(store.GetFloat("sa1"), 500);
  EXPECT_TRUE(exp.WasAt("P0"));
  EXPECT_FALSE(exp.WasAt("P1"));
}

}  // namespace
}  // namespace level_test
