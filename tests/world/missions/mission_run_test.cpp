// A factory mission in a small level: the level spawns the mission's car and starts the mission; the test moves
// the car through the checkpoints and into the cones, with real triggers and collisions.

#include <gtest/gtest.h>

#include "core/ui/message_system.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/scene/object.h"
#include "platform/ui/graphics/text.h"
#include "vehicle/aero/aerodynamic_resistance.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "world/level/level_world.h"
#include "world/missions/factory_database.h"
#include "world/missions/factory_mission.h"
#include "world/missions/mission_body_paint.h"
#include "world/missions/mission_measure.h"
#include "world/sky/weather.h"

namespace {

using level_test::LevelWorld;
using platform::Object;
using talvyn::FactoryMission;
using talvyn::FactoryMissionDescription;
using talvyn::GameControl;
using talvyn::MissionTarget;

constexpr float kNodeZ[] = {20, 40, 60};                    // m along +z from the start
constexpr glm::vec3 kCones[] = {{0, 0, 100}, {4, 0, 110}};  // the second clear of where the first is pushed

// Fills in just what a mission needs to be played and leaves the car settings at their defaults.
// The three texts differ, so the message shown tells how the mission stands.
FactoryMissionDescription Record(MissionTarget target) {
  FactoryMissionDescription record;
  record.target = target;
  record.level = "way1";
  record.car = "Volga";
  record.description_en = "Drive through the gates";
  record.sucess_en = "Well driven";
  record.failed_en = "Too slow";
  return record;
}

// Used as a template's builder, with the mission's own object as root. The order of creation
// matters: the three checkpoints become children 0 to 2 and the cones follow, so child(3) is the
// first cone, which the penalty test relies on.
void BuildMission(Object& root) {
  platform::World& world = root.world();
  auto& mission = root.AddComponent<FactoryMission>();
  root.AddComponent<talvyn::KorWeather>();  // the mission's rain
  int index = 0;
  for (const float z : kNodeZ) {
    Object& node = world.CreateObject(std::to_string(index), &root.transform());
    node.transform().SetPosition({0, 0, z});
    auto& trigger = node.AddComponent<platform::BoxCollider>();
    trigger.SetSize({6, 4, 1});
    trigger.SetIsTrigger(true);
    node.AddComponent<talvyn::FactoryMissionNode>();
    // Only the first checkpoint starts active; the mission switches on the next one as each is
    // passed. The index is raised here, after it has served as the node's name.
    node.SetActive(index++ == 0);
    mission.nodes.push_back(&node.transform());
  }
  for (const glm::vec3& at : kCones) {
    Object& cone = world.CreateObject("Cone", &root.transform());
    cone.transform().SetPosition(at);
    cone.AddComponent<platform::BoxCollider>().SetSize({0.4f, 0.7f, 0.4f});
    auto& body = cone.AddComponent<platform::Rigidbody>();
    body.SetMass(3);
    // Without gravity a cone stays where it was placed until the car hits it.
    body.SetUseGravity(false);
    cone.AddComponent<talvyn::PenaltyCone>();
  }
}

// A level in factory mode playing mission `number` of fifteen records, all with the same goal.
class MissionLevel {
 public:
  // The stores and templates have to be complete before level.Play(), which spawns the car and
  // starts the mission from them. `number` counts from 0 and goes both into the store and into the
  // name of the mission's template.
  MissionLevel(int number, MissionTarget target) {
    // Makes the car that the records name available to the level.
    level.AddCar("Volga");
    auto& store = level.world.settings();
    store.SetBool("FactoryMode", true);
    store.SetInt("FactoryMission", number);
    auto& resources = level.world.resources();
    resources.AddTemplate("Factory/FactoryDatabase", [target](Object& root) {
      // Fifteen equal records take the indices 0 to 14. The target is captured by value, because
      // the template is built later, when the level is played.
      root.AddComponent<talvyn::FactoryDatabase>().missions.assign(15, Record(target));
    });
    resources.AddTemplate("Factory/FactoryMission" + std::to_string(number), BuildMission);
    resources.AddTemplate("Factory/MissionMeasure", [](Object& root) { root.AddComponent<talvyn::MissionMeasure>(); });
    // The scene gets what a mission reaches for: a canvas to put its clock under, and a message
    // window whose parts are connected by hand.
    gc = &level.Play({.extra = [this](platform::World& w) {
      w.CreateObject("Canvas");
      Object& window = w.CreateObject("MessageSystem");
      messages = &window.AddComponent<talvyn::MessageSystem>();
      messages->Caption = &w.CreateObject("caption", &window.transform()).AddComponent<platform::Text>();
      messages->Message = &w.CreateObject("text", &window.transform()).AddComponent<platform::Text>();
      messages->background = &w.CreateObject("background", &window.transform());
    }});
    gc->car->SetTag("Player");
    // The mission is looked up without its number in the name, and stays null when the level
    // started none.
    mission = level.world.Find<FactoryMission>("FactoryMission");
    dt = gc->car->GetComponent<talvyn::Drivetrain>();
    body = gc->car->GetComponent<platform::Rigidbody>();
  }

  // Puts the car at z (on the line through the checkpoints) for a few steps.
  void CarAt(float z) {
    gc->car->transform().SetPosition({0, 0, z});
    // The car is set down without driving, so the physics needs some steps to notice that it
    // stands in a trigger.
    level.Frames(3);
  }
  // Moves the car off in first gear, so that the clock starts, and stops it again.
  void DriveOff() {
    // Both conditions of the clock are met here, a forward gear and forward motion. Once started
    // the clock runs on with the car standing, so tests can let time pass or place the car
    // themselves.
    dt->gear = 2;
    body->SetVelocity({0, 0, 1});
    level.Frames(2);
    body->SetVelocity({0, 0, 0});
  }
  std::string Shown() const { return messages->Message->text(); }

  LevelWorld level;
  GameControl* gc = nullptr;
  talvyn::MessageSystem* messages = nullptr;
  // Null if the level started no mission, so a test that expects one must not use a number above
  // 14.
  FactoryMission* mission = nullptr;
  talvyn::Drivetrain* dt = nullptr;
  platform::Rigidbody* body = nullptr;
};

// Thirty seconds to pass all checkpoints; the speed is not used by this goal.
const MissionTarget kThirtySeconds{MissionTarget::fmTarget::fmTime, 30, 0};

TEST(MissionRun, StartsWithItsClockUnderTheCanvasAndTheFirstCheckpointShown) {
  MissionLevel run(3, kThirtySeconds);
  ASSERT_NE(run.mission, nullptr);
  EXPECT_EQ(run.gc->car->name(), "Volga");
  EXPECT_EQ(run.mission->mission_Number, 3);
  ASSERT_TRUE(run.mission->mm);
  EXPECT_EQ(run.mission->mm->object().name(), "MissionMeasure");
  EXPECT_EQ(run.mission->mm->transform().parent(), &run.level.world.Find("Canvas")->transform());
  EXPECT_EQ(run.mission->mm->car.get(), run.gc->car.get());
  EXPECT_TRUE(run.mission->nodes[0]->object().activeSelf());
  EXPECT_FALSE(run.mission->nodes[1]->object().activeSelf());
  EXPECT_EQ(run.Shown(), "Drive through the gates");
}

TEST(MissionRun, CheckpointsCountOnlyInTheirOrder) {
  MissionLevel run(0, kThirtySeconds);
  FactoryMission& mission = *run.mission;
  // CompleteNode() is called directly because the second checkpoint is still inactive at this
  // point.
  mission.CompleteNode(*mission.nodes[1]);  // out of order: nothing
  EXPECT_EQ(mission.CurrentNode, 0);
  run.CarAt(kNodeZ[0]);
  EXPECT_EQ(mission.CurrentNode, 1);
  EXPECT_FALSE(mission.nodes[0]->object().activeSelf());
  EXPECT_TRUE(mission.nodes[1]->object().activeSelf());
  // The car leaves and comes back, so that entering the first checkpoint a second time is really
  // tried. It was switched off when passed, and the count stays at 1.
  run.CarAt(0);
  run.CarAt(kNodeZ[0]);  // the passed one again: nothing
  EXPECT_EQ(mission.CurrentNode, 1);
  run.CarAt(kNodeZ[1]);
  run.CarAt(kNodeZ[2]);
  EXPECT_TRUE(mission.AllNodesPassed());
}

// The car moves forward throughout the loop, so the gear alone holds back the clock and the rain.
// With the gear at 2 a single frame starts both.
TEST(MissionRun, TheClockAndTheRainWaitForForwardMotionInAForwardGear) {
  MissionLevel run(0, kThirtySeconds);
  talvyn::MissionMeasure& clock = *run.mission->mm;
  const talvyn::KorWeather& rain = *run.mission->GetComponent<talvyn::KorWeather>();
  run.body->SetVelocity({0, 0, 1});
  for (const int gear : {0, 1}) {  // reverse, neutral
    run.dt->gear = gear;
    run.level.Frames(5);
    EXPECT_FALSE(clock.started) << gear;
  }
  EXPECT_FALSE(rain.activated);
  run.dt->gear = 2;
  run.level.Frames(1);
  ASSERT_TRUE(clock.started);
  EXPECT_TRUE(rain.activated);
  // Standing still does not stop a clock that has started: two seconds later it reads about 2.
  run.body->SetVelocity({0, 0, 0});
  run.level.Seconds(2);
  EXPECT_NEAR(clock.result_maxtime, 2, 0.05f);
}

TEST(MissionRun, AConeCostsThreeSecondsOnceAndTwoConesSix) {
  MissionLevel run(0, kThirtySeconds);
  run.DriveOff();
  // Starts the car 3 m before the cone and drives it in at 10 m/s, so the hit is a real collision.
  // The cone's position comes in by value and stays fixed while the cone is pushed away.
  auto knock = [&run](glm::vec3 cone) {
    run.gc->car->transform().SetPosition(cone - glm::vec3(0, 0, 3));
    run.body->SetVelocity({0, 0, 10});
    run.level.Frames(20);
    run.body->SetVelocity({0, 0, 0});
  };
  knock(kCones[0]);
  EXPECT_FLOAT_EQ(run.mission->penalty_time, 3);
  // Child 3 is the first cone, after the three checkpoints. Its present position is used because
  // the first hit has moved it.
  knock(run.mission->transform().child(3).position());  // the same cone, wherever it was pushed to
  EXPECT_FLOAT_EQ(run.mission->penalty_time, 3);
  knock(kCones[1]);
  EXPECT_FLOAT_EQ(run.mission->penalty_time, 6);
  EXPECT_GE(run.mission->mm->result_maxtime, 6);  // the penalty is on the clock
}

// Index 14 is the last of fifteen. Winning stores the next index, 15, which no record has and
// which the mission menu takes as the end of the series.
TEST(MissionRun, WinningTheLastMissionStoresTheEndOfTheSeriesAndOpensTheChampionshipCar) {
  MissionLevel run(14, kThirtySeconds);
  run.DriveOff();
  for (const float z : kNodeZ) run.CarAt(z);
  EXPECT_TRUE(run.mission->completed);
  EXPECT_EQ(run.level.world.settings().GetInt("FactoryMission", 0), 15);
  EXPECT_TRUE(run.level.world.settings().GetBool("WtccOpened", false));
  EXPECT_EQ(run.Shown(), "Well driven");
  EXPECT_EQ(run.messages->optionalSceneLoad, "factory");
}

TEST(MissionRun, RunningOutOfTimeLosesAndStoresNothing) {
  MissionLevel run(2, kThirtySeconds);
  run.DriveOff();
  // 31 s is one second over the limit and still within the grace; the further 1.5 s bring the
  // clock to 32.5 s and lose the mission.
  run.level.Seconds(31);
  EXPECT_FALSE(run.mission->failed);  // late, but not yet past the grace
  run.level.Seconds(1.5f);
  EXPECT_TRUE(run.mission->failed);
  EXPECT_EQ(run.Shown(), "Too slow");
  // Passing the checkpoints after the loss must not turn it into a win, so the stored mission
  // stays at the 2 it was set to.
  for (const float z : kNodeZ) run.CarAt(z);  // too late now
  EXPECT_FALSE(run.mission->completed);
  EXPECT_EQ(run.level.world.settings().GetInt("FactoryMission", 0), 2);
  EXPECT_FALSE(run.level.world.settings().GetBool("WtccOpened", false));
}

// A time of 0 means no limit for this goal, so 100 s alone do not lose it. The car was driven at
// only 1 m/s, or 3.6 km/h, against the 120 asked for, and the loss comes with the last checkpoint.
TEST(MissionRun, ASpeedOnTheWayLosesAtTheLastCheckpointWhenNeverReached) {
  MissionLevel run(0, {MissionTarget::fmTarget::fmMaxSpeedOnWay, 0, 120});
  run.DriveOff();
  run.level.Seconds(100);  // no time limit
  EXPECT_FALSE(run.mission->failed);
  for (const float z : kNodeZ) run.CarAt(z);
  EXPECT_TRUE(run.mission->failed);
}

// A mission number that the database has no record of plays the level in the stored car, with no mission.
TEST(MissionStart, ANumberOutsideTheDatabaseStartsNoMissionAndSaysSo) {
  // Collects the warnings only, so that other log lines cannot be mistaken for the one looked for.
  struct Warnings : platform::log::Sink {
    void Receive(platform::log::Level level, std::string_view line) override {
      if (level == platform::log::Level::kWarning) lines.emplace_back(line);
    }
    std::vector<std::string> lines;
  } warnings;
  // Listens before the level is built, since the warning comes while it starts. Being declared
  // after `warnings`, it also stops listening before that is destroyed.
  platform::log::ScopedSink listening(warnings);
  // 15 is one past the last index, 14. A template for mission 15 does exist here, so it is the
  // missing record that prevents the mission.
  MissionLevel run(15, kThirtySeconds);
  EXPECT_EQ(run.mission, nullptr);
  EXPECT_FALSE(run.gc->fmis);
  // Without a record to name a car, the level falls back to the stored one instead of the
  // mission's "Volga".
  EXPECT_EQ(run.gc->car->name(), "Uaz");
  ASSERT_FALSE(warnings.lines.empty());
  EXPECT_NE(warnings.lines.back().find("no mission 15"), std::string::npos) << warnings.lines.back();
}

// The mission's car set-up, on a car of a body, an engine, a drag component, a centre of gravity and a paint.
class TestBodyPaint : public platform::Component, public talvyn::MissionBodyPaint {
 public:
  // Answers from a field, so that one class can play both the body, which takes the mission's
  // paint, and the rims, which do not.
  bool PaintsBody() const override { return body; }
  void GiveBodyToMission(std::shared_ptr<platform::Material> material) override { given = std::move(material); }
  bool body = true;
  std::shared_ptr<platform::Material> given;
};

TEST(MissionCar, TakesTheRecordsDragMaterialLoadMassCentreOfGravityAndGearbox) {
  platform::World world;
  // The record gives only "test_livery"; the folder before it is added when the material is looked
  // up.
  world.resources().AddAsset<platform::Material>("Materials/Factory/test_livery", [] {
    return std::make_shared<platform::Material>(platform::Shader::FromFile("unlit"));
  });
  world.resources().AddTemplate("crate", [](Object&) {});
  Object& car = world.CreateObject("Volga");
  car.AddComponent<platform::Rigidbody>().SetMass(1200);
  car.AddComponent<talvyn::Drivetrain>().automatic = false;
  car.AddComponent<talvyn::AerodynamicResistance>().Cx = 0.3f;
  world.CreateObject("COG", &car.transform()).transform().SetLocalPosition({0, 0.5f, 0});
  auto& body_paint = world.CreateObject("body", &car.transform()).AddComponent<TestBodyPaint>();
  auto& rims = world.CreateObject("rims", &car.transform()).AddComponent<TestBodyPaint>();
  rims.body = false;
  auto& database = world.CreateObject("FactoryDatabase").AddComponent<talvyn::FactoryDatabase>();
  FactoryMissionDescription record = Record(kThirtySeconds);
  record.custom_cx = 0.5f;
  record.material = "test_livery";
  record.add_objects = {"crate"};
  record.addMass = 300;
  record.mass_move_up = 0.25f;
  record.automaticGeartbox = true;
  // Record 0 is plain and record 1 has all the settings, so the index passed below decides whether
  // the car changes.
  database.missions = {Record(kThirtySeconds), record};

  database.ApplyCarSettings(0, car);  // a record that asks for nothing changes nothing
  EXPECT_FLOAT_EQ(car.GetComponent<talvyn::AerodynamicResistance>()->Cx, 0.3f);
  EXPECT_FLOAT_EQ(car.GetComponent<platform::Rigidbody>()->mass(), 1200);
  // Drag is replaced, while mass and height are added to: Cx becomes 0.5, the mass 1200 + 300 =
  // 1500 and the centre of gravity 0.5 + 0.25 = 0.75.
  database.ApplyCarSettings(1, car);
  EXPECT_FLOAT_EQ(car.GetComponent<talvyn::AerodynamicResistance>()->Cx, 0.5f);
  EXPECT_FLOAT_EQ(car.GetComponent<platform::Rigidbody>()->mass(), 1500);
  EXPECT_FLOAT_EQ(car.transform().Find("COG")->localPosition().y, 0.75f);
  EXPECT_TRUE(car.GetComponent<talvyn::Drivetrain>()->automatic);
  ASSERT_NE(car.transform().Find("crate"), nullptr);
  EXPECT_EQ(car.transform().Find("crate")->localPosition(), glm::vec3(0));
  // Compares pointers, so loading the material again has to return the same shared object that the
  // body was given.
  EXPECT_EQ(body_paint.given, world.resources().Load<platform::Material>("Materials/Factory/test_livery"));
  EXPECT_EQ(rims.given, nullptr);
}

// The clock's labels in the player's language; a language the game has no words for leaves them as they are.
TEST(MissionClock, ShowsTheTimeAndTheSpeedInThePlayersLanguage) {
  struct Case {
    const char* lang;
    const char* time;
    const char* speed;
  };
  // The speed is rounded to whole km/h, 119.6 to 120, and the time is shown with two decimals,
  // 12.3 as 12.30.
  for (const Case& c : {Case{"EN", "Time: 12.30 s", "Speed:120 km/h"}, Case{"RU", "Время:12.30 с", "Скорость:120 км/ч"},
                        Case{"DE", "before", "before"}}) {
    SCOPED_TRACE(c.lang);
    platform::World world;
    world.plainSettings().SetString("Lang", c.lang);
    Object& card = world.CreateObject("MissionMeasure");
    auto& clock = card.AddComponent<talvyn::MissionMeasure>();
    clock.laTime = &world.CreateObject("laTime", &card.transform()).AddComponent<platform::Text>();
    clock.laSpeed = &world.CreateObject("laSpeed", &card.transform()).AddComponent<platform::Text>();
    // The starting text shows whether a label was written at all, and for "DE" it has to survive
    // the frame.
    clock.laTime->SetText("before");
    clock.laSpeed->SetText("before");
    // The results are set by hand and the clock is given no car, so the frame below has just these
    // numbers to show.
    clock.result_maxtime = 12.3f;
    clock.result_maxspeed = 119.6f;
    world.RunFrame(0.02f);
    EXPECT_EQ(clock.laTime->text(), c.time);
    EXPECT_EQ(clock.laSpeed->text(), c.speed);
  }
}

}  // namespace
