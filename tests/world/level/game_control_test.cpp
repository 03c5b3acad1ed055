// The level controller: the offline spawn and binding, the level's modes, the stalled-engine message and
// evacuation back onto the road.

#include <gtest/gtest.h>

#include "core/ui/message_system.h"
#include "level_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/ui/graphics/text.h"
#include "support/logged_errors.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "world/hud/control.h"
#include "world/level/measure.h"

namespace level_test {
namespace {

using platform::Object;
using talvyn::GameControl;

// Turns the local +z axis into world space, so a z near 1 means facing onwards along the test road
// and near -1 means facing back.
glm::vec3 Forward(const platform::Transform& transform) { return transform.rotation() * glm::vec3(0, 0, 1); }

struct StartCase {
  const char* storedPoint;
  const char* expectedPoint;
  float expectedX;  // m
};

TEST(GameControlSpawn, SpawnsTheStoredCarAtTheStoredPointOrStartPos) {
  // "P5" is second in the scene's list of start points and so stands at x = 10 m. "P17" is not in
  // the scene, which makes the level fall back to "StartPos" at x = 0 and also report that name as
  // the player's point.
  for (const StartCase& c : {StartCase{"P5", "P5", 10}, StartCase{"P17", "StartPos", 0}}) {
    SCOPED_TRACE(c.storedPoint);
    LevelWorld level;
    level.AddCar("Niva");
    level.world.settings().SetString("CarName", "Niva");
    level.world.settings().SetString("PlayerPoint", c.storedPoint);
    GameControl& gc = level.Play({.startPoints = {"StartPos", "P5"}});

    ASSERT_TRUE(gc.car);
    EXPECT_EQ(gc.car->name(), "Niva");
    EXPECT_EQ(gc.playerPoint, c.expectedPoint);
    EXPECT_FLOAT_EQ(gc.car->transform().position().x, c.expectedX);
    // The level's links must all lead to the one spawned car, because the later tests steer the
    // level through plDt and plAx alone.
    EXPECT_EQ(gc.PlayerTransform.get(), &gc.car->transform());
    EXPECT_EQ(gc.CarStartedAt, gc.car->transform().position());
    EXPECT_EQ(gc.plDt.get(), gc.car->GetComponent<talvyn::Drivetrain>());
    EXPECT_EQ(gc.plAx.get(), gc.car->GetComponent<talvyn::AxisCarController>());
    EXPECT_EQ(gc.nav_near_start, GameControl::kNoRoad);
    EXPECT_EQ(gc.PlayerCar(), gc.car.get());
  }
}

TEST(GameControlSpawn, ACarNameWithoutTemplateSpawnsTheUaz) {
  LevelWorld level;
  // Only "Uaz" has a template here, added by the LevelWorld constructor, so the stored name finds
  // nothing to instantiate.
  level.world.settings().SetString("CarName", "Nonexistent");
  GameControl& gc = level.Play({});
  ASSERT_TRUE(gc.car);
  EXPECT_EQ(gc.car->name(), "Uaz");
}

TEST(GameControlSpawn, ChampionshipModeSpawnsTheStoredCar) {
  LevelWorld level;
  level.AddCar("Niva");
  level.world.settings().SetString("CarName", "Niva");
  // Replaces the false that the LevelWorld constructor stored; it has to be written before Play,
  // which loads the scene and starts the controller.
  level.world.settings().SetBool("isChamp", true);
  GameControl& gc = level.Play({});
  EXPECT_TRUE(gc.ChampMode);
  ASSERT_TRUE(gc.car);
  EXPECT_EQ(gc.car->name(), "Niva");
}

// The mission database of a factory mission: mission 4 is driven in the "Volga".
class TestMissions : public platform::Component, public talvyn::FactoryMissions {
 public:
  bool HasMission(int mission) const override { return mission >= 0 && mission < 15; }
  std::string MissionCar(int mission) const override { return mission == 4 ? "Volga" : "Uaz"; }
  Texts MissionTexts(int) const override { return {.description_en = "Deliver the parts"}; }
  // Keeps the car's name and the mission number in one string, so a single comparison with
  // "Volga4" proves that the settings went to the right car for the right mission.
  void ApplyCarSettings(int mission, Object& car) override { applied = car.name() + std::to_string(mission); }
  std::string applied;
};

TEST(GameControlSpawn, AFactoryMissionDrivesItsOwnCarFromItsOwnStartPoint) {
  LevelWorld level;
  level.AddCar("Niva");
  level.AddCar("Volga");
  auto& store = level.world.settings();
  store.SetBool("FactoryMode", true);
  store.SetInt("FactoryMission", 4);
  // The stored car and point are both valid and present in the level, so the test fails if the
  // mission does not take precedence over them.
  store.SetString("CarName", "Niva");
  store.SetString("PlayerPoint", "P5");
  level.world.resources().AddTemplate("Factory/FactoryDatabase",
                                      [](Object& root) { root.AddComponent<TestMissions>(); });
  level.world.resources().AddTemplate("Factory/FactoryMission4", [](Object&) {});
  GameControl& gc = level.Play({.startPoints = {"StartPos", "P5", "StartPosFactoryMode"}});

  ASSERT_TRUE(gc.car);
  EXPECT_EQ(gc.car->name(), "Volga");
  EXPECT_EQ(gc.playerPoint, "StartPosFactoryMode");
  ASSERT_TRUE(gc.fmis);
  EXPECT_EQ(gc.fmis->name(), "FactoryMission");
  EXPECT_EQ(level.world.Find<TestMissions>("FactoryDatabase")->applied, "Volga4");
}

TEST(GameControlSpawn, EnglishOnlyWhenTheStoredLanguageIsExactlyEn) {
  // The comparison is case-sensitive: "EN" gives 1, while "en" gives 0 just as "RU" does. The
  // language is read from the plain settings, a separate store from the one that holds the car and
  // the mode.
  for (auto [stored, english] : {std::pair{"EN", 1}, std::pair{"RU", 0}, std::pair{"en", 0}}) {
    LevelWorld level;
    level.world.plainSettings().SetString("Lang", stored);
    EXPECT_EQ(level.Play({}).lang, english) << stored;
  }
}

TEST(GameControlBinding, TheHudBindsToTheSpawnedCarAndIsSwitchedOn) {
  LevelWorld level;
  talvyn::Control* hud = nullptr;
  GameControl& gc = level.Play({.extra = [&](platform::World& w) {
    // The scene owns the HUD; the test keeps only a pointer, set while Play loads the scene and
    // valid as long as that scene stays loaded.
    hud = &w.CreateObject(talvyn::Control::kObjectName).AddComponent<talvyn::Control>();
  }});
  EXPECT_TRUE(hud->awake);
  EXPECT_EQ(hud->ax.get(), gc.plAx.get());
}

TEST(GameControlModes, HighwaysSwitchOnTheirRoadsInOrderAndTheTestGroundItsMeasurement) {
  {
    LevelWorld level;
    level.Play({.road = true, .secondRoad = true});
    // The list of activations is static and shared by both roads, which is what lets the test
    // check their order and not just that each was switched on.
    EXPECT_EQ(TestRoad::activations, (std::vector<std::string>{"Road1", "Road2"}));
  }
  // Building a new LevelWorld clears the shared list, so the two names from the block above cannot
  // reach the check that the test ground activates no road, though its scene has one.
  LevelWorld level;
  talvyn::Measure* measure = nullptr;
  GameControl& gc = level.Play({.name = "polygon", .road = true, .extra = [&](platform::World& w) {
                                  measure = &w.CreateObject("measure").AddComponent<talvyn::Measure>();
                                }});
  EXPECT_TRUE(TestRoad::activations.empty());
  EXPECT_TRUE(measure->inited);
  EXPECT_EQ(measure->car, gc.car);
}

// The stalled-engine message, seen on the level's message window.
class StalledEngine : public testing::Test {
 protected:
  // The message window is built in the extra step so that it exists before the level controller
  // starts. Its background begins switched off, so Shown() turns true only when the level itself
  // shows a message.
  void SetUp() override {
    gc = &level.Play({.extra = [this](platform::World& w) {
      Object& window = w.CreateObject("MessageSystem");
      messages = &window.AddComponent<talvyn::MessageSystem>();
      messages->Caption = &w.CreateObject("caption", &window.transform()).AddComponent<platform::Text>();
      messages->background = &w.CreateObject("background", &window.transform());
      messages->background->SetActive(false);
    }});
    dt = gc->plDt.get();
    ax = gc->plAx.get();
  }
  bool Shown() const { return messages->background->activeSelf(); }

  LevelWorld level;
  GameControl* gc = nullptr;
  talvyn::MessageSystem* messages = nullptr;
  talvyn::Drivetrain* dt = nullptr;
  talvyn::AxisCarController* ax = nullptr;
};

TEST_F(StalledEngine, ShowsWhileTheDriverSitsInAStoppedFuelEngineAndHidesAboveIdle) {
  // The template's drivetrain is disabled, so the rpm stays at what the test writes. With an idle
  // of 850, the value 10 is a stall, 500 lies between, and 900 is above idle; at 500 the outcome
  // depends on what was shown before, so the order of the three steps matters.
  dt->rpm = 10;
  level.Frames();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(messages->Caption->text(), "Engine stalled!");
  dt->rpm = 500;  // between the stall and idle the message stays
  level.Frames();
  EXPECT_TRUE(Shown());
  dt->rpm = 900;
  level.Frames();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(gc->engineStoppedMsg);
}

TEST_F(StalledEngine, NoMessageWithTheDriverOutAnElectricCarOrABrokenEngine) {
  dt->rpm = 10;
  const std::function<void()> cases[] = {[&] { ax->racerOut = true; }, [&] { dt->electric = true; },
                                         [&] { dt->engine_broken = true; }};
  for (const auto& arrange : cases) {
    // All three flags are cleared before each case sets its own, so each reason must keep the
    // message away without help from the case before it.
    ax->racerOut = dt->electric = dt->engine_broken = false;
    arrange();
    level.Frames();
    EXPECT_FALSE(Shown());
  }
}

TEST_F(StalledEngine, TheDriverGettingOutHidesTheMessage) {
  dt->rpm = 10;
  level.Frames();
  ASSERT_TRUE(Shown());
  // The rpm is still 10, so only the driver's absence can account for the message going away.
  ax->racerOut = true;
  level.Frames();
  EXPECT_FALSE(Shown());
}

// Evacuation on a road of 10 nav points 50 m apart along +z; the car spawns beside nav point 2.
class Evacuation : public testing::Test {
 protected:
  // The extra step runs when the start point and the road exist but the controller does not, so
  // the controller starts with the final lanes, closures and position. StartPos lands at z = 2 ×
  // 50 + 5 = 105, closest to nav point 2 at z = 100.
  void Play(int lanes, std::vector<int> closed = {}) {
    gc = &level.Play({.startPoints = {"StartPos"}, .road = true, .extra = [&](platform::World& w) {
                        w.Find("StartPos")->transform().SetPosition({0, 0, 2 * TestRoad::kNavSpacing + 5});
                        auto* road = w.Find<TestRoad>("Road1");
                        road->lanes = lanes;
                        road->closed = closed;
                      }});
    road = level.world.Find<TestRoad>("Road1");
  }
  // Puts the car 20 m to the side of the road's middle, outside the lanes of the roads used here,
  // so a car that was not moved cannot pass for one set down on a lane.
  void RestoreFrom(float z) {
    gc->car->transform().SetPosition({20, 0, z});
    gc->RestorePlayer();
  }

  LevelWorld level;
  GameControl* gc = nullptr;
  TestRoad* road = nullptr;
};

TEST_F(Evacuation, FourLanesHeadingOnwardsTakeLaneOneAndBackwardsLaneTwo) {
  Play(4);
  ASSERT_EQ(gc->nav_near_start, 2);
  // z = 253 is closest to point 5 at 250, which lies beyond the start's point 2, so the car faces
  // +z in lane 1 at x = (1.5 - 2) × 3.5 = -1.75. The second call uses point 1, before the start,
  // and expects lane 2 at x = 1.75 facing back. Both are set down 1 m above the lane point.
  RestoreFrom(5 * TestRoad::kNavSpacing + 3);
  EXPECT_EQ(gc->nav_near_dtp, 5);
  glm::vec3 lane1 = road->NavLanePoint(5, 1) + glm::vec3(0, 1, 0);
  EXPECT_NEAR(glm::distance(gc->car->transform().position(), lane1), 0, 1e-4f);
  EXPECT_GT(Forward(gc->car->transform()).z, 0.99f);

  RestoreFrom(1 * TestRoad::kNavSpacing);
  glm::vec3 lane2 = road->NavLanePoint(1, 2) + glm::vec3(0, 1, 0);
  EXPECT_NEAR(glm::distance(gc->car->transform().position(), lane2), 0, 1e-4f);
  EXPECT_LT(Forward(gc->car->transform()).z, -0.99f);
}

TEST_F(Evacuation, NeverPicksTheFirstTheLastOrAClosedNavPoint) {
  // With 10 points the ends are 0 and 9, and 1 and 8 are closed, which leaves 2 to 7. A position
  // far before the road therefore gives 2 and one far past it gives 7.
  Play(2, {1, 8});
  EXPECT_EQ(gc->NearestNavToPoint({0, 0, -100}), 2);
  EXPECT_EQ(gc->NearestNavToPoint({0, 0, 1000}), 7);
  EXPECT_EQ(gc->NearestNavToPoint({0, 0, 4 * TestRoad::kNavSpacing}), 4);
}

TEST_F(Evacuation, NoOpenNavPointLeavesTheCarWhereItIs) {
  // Closing 1 to 8 leaves only the two ends open, and those are never picked, so the search
  // returns kNoNav and the car must not be moved at all.
  Play(2, {1, 2, 3, 4, 5, 6, 7, 8});
  RestoreFrom(100);
  EXPECT_EQ(gc->nav_near_dtp, GameControl::kNoNav);
  EXPECT_EQ(gc->car->transform().position(), glm::vec3(20, 0, 100));
}

TEST(EvacuationWithoutRoad, PutsTheCarOnStartPos) {
  LevelWorld level;
  GameControl& gc = level.Play({});
  // A level without a road answers kNoRoad, a different value from the kNoNav of a road with no
  // usable point; here evacuation falls back to the start point.
  EXPECT_EQ(gc.NearestNavToPoint({0, 0, 0}), GameControl::kNoRoad);
  gc.car->transform().SetPosition({30, 2, 40});
  gc.RestorePlayer();
  EXPECT_EQ(gc.car->transform().position(), glm::vec3(0));
}

// In a room, a car that has left the map and falls is put back on the room's start within a frame, still and
// facing the start's way; a car on low ground of the map is left to drive.
TEST(RoomCarBelowTheMap, GoesBackToTheRoomsStartStill) {
  // The start is away from the origin and turned a quarter round, so its forward is +x. A car put
  // at the origin or left with its own rotation would fail the checks.
  const glm::vec3 start(30, 5, -20);
  const glm::quat facing = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
  struct Case {
    float below;  // m under the start
    bool putBack;
  };
  for (Case c : {Case{16, false}, Case{150, true}, Case{4000, true}}) {
    SCOPED_TRACE(c.below);
    LevelWorld level;
    level.world.settings().SetBool("isOnline", true);
    GameControl& gc = level.Play({.startPoints = {"StartPos0"}, .extra = [&](platform::World& w) {
                                    w.Find("StartPos0")->transform().SetPositionAndRotation(start, facing);
                                  }});
    ASSERT_TRUE(gc.online);
    // The test spawns the car and hands it to the level itself, since the room case is about what
    // the level does with a car it already has.
    Object* car = level.world.Instantiate("Uaz");
    ASSERT_TRUE(car);
    gc.car = car;
    // The 40 m to the side keep a car that is left alone well clear of the start: at 16 m below,
    // the distance is about 43 m, above the 30 m checked.
    const glm::vec3 falling_from = start + glm::vec3(40, -c.below, 0);
    car->transform().SetPosition(falling_from);
    auto* body = car->GetComponent<platform::Rigidbody>();
    body->SetVelocity({0, -60, 120});
    body->SetAngularVelocity({2, 0, 1});
    level.Frames();

    if (!c.putBack) {
      EXPECT_GT(glm::distance(car->transform().position(), start), 30);
      continue;
    }
    EXPECT_NEAR(glm::distance(car->transform().position(), start), 0, 1e-3f);
    EXPECT_GT(glm::dot(Forward(car->transform()), facing * glm::vec3(0, 0, 1)), 0.999f);
    EXPECT_EQ(body->velocity(), glm::vec3(0));
    EXPECT_EQ(body->angularVelocity(), glm::vec3(0));
    // The car's body has no gravity, so any drift during this second would come from speed that
    // the return failed to clear.
    level.Seconds(1);
    EXPECT_NEAR(glm::distance(car->transform().position(), start), 0, 1e-3f);
  }
}

}  // namespace
}  // namespace level_test
