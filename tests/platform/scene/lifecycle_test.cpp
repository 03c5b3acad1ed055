#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/world.h"
#include "recorder.h"
#include "support/logged_errors.h"

namespace {

using platform::Handle;
using platform::Object;
using platform::World;
using scene_test::EarlyRecorder;
using scene_test::Journal;
using scene_test::Recorder;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kFrame = 1.0f / 50;  // one fixed step a frame

TEST(Lifecycle, TemplateWakesWholeBeforeInstantiateReturnsAndStartsOnTheNextFrame) {
  Journal journal;  // outlives the world, whose end the recorders note
  World world;
  world.resources().AddTemplate("Cars/Test", [&](Object& root) {
    root.AddComponent<Recorder>(journal, "body");
    Object& wheel = world.CreateObject("wheel", &root.transform());
    wheel.AddComponent<EarlyRecorder>(journal, "wheel");
    journal.push_back("built");
  });
  Object* car = world.Instantiate("Cars/Test");
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->name(), "Test");
  EXPECT_THAT(journal, ElementsAre("built", "wheel.Awake", "body.Awake", "wheel.OnEnable", "body.OnEnable"));

  journal.clear();
  world.RunFrame(kFrame);
  EXPECT_THAT(journal, ElementsAre("wheel.Start", "body.Start", "wheel.FixedUpdate", "body.FixedUpdate", "wheel.Update",
                                   "body.Update", "wheel.LateUpdate", "body.LateUpdate"));
}

TEST(Lifecycle, LongFramesAreCappedAndStepsFollowTheClock) {
  Journal journal;  // outlives the world, whose end the recorders note
  World world;
  world.CreateObject("a").AddComponent<Recorder>(journal, "a");
  world.RunFrame(0.001f);  // starts, no step yet
  journal.clear();
  world.RunFrame(5.0f);  // counts as a third of a second: 16 steps of 0.02 s
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.FixedUpdate"), 16);
  EXPECT_FLOAT_EQ(world.time().deltaTime, 1.0f / 3.0f);
}

TEST(Lifecycle, InactiveObjectWakesWhenFirstActivatedAndStartWaitsForIt) {
  Journal journal;  // outlives the world, whose end the recorders note
  World world;
  Object& parent = world.CreateObject("parent");
  parent.SetActive(false);
  Object& child = world.CreateObject("child", &parent.transform());
  child.AddComponent<Recorder>(journal, "child");
  world.RunFrame(kFrame);
  EXPECT_THAT(journal, IsEmpty());
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_EQ(world.Find("child"), nullptr);  // finding by name sees active objects only

  parent.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("child.Awake", "child.OnEnable"));
  EXPECT_EQ(world.Find("child"), &child);
  parent.SetActive(false);
  parent.SetActive(true);
  journal.clear();
  world.RunFrame(kFrame);
  EXPECT_EQ(journal.front(), "child.Start");
}

TEST(Lifecycle, DisabledComponentSkipsItsStepsAndEnablingAgainCallsOnEnable) {
  Journal journal;  // outlives the world, whose end the recorders note
  World world;
  auto& recorder = world.CreateObject("a").AddComponent<Recorder>(journal, "a");
  world.RunFrame(kFrame);
  recorder.SetEnabled(false);
  journal.clear();
  world.RunFrame(kFrame);
  EXPECT_THAT(journal, IsEmpty());
  recorder.SetEnabled(true);
  EXPECT_THAT(journal, ElementsAre("a.OnEnable"));
}

TEST(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndHandlesThenReadEmpty) {
  Journal journal;  // outlives the world, whose end the recorders note
  World world;
  Object& a = world.CreateObject("a");
  auto& ra = a.AddComponent<Recorder>(journal, "a");
  Object& b = world.CreateObject("b", &a.transform());
  auto& rb = b.AddComponent<Recorder>(journal, "b");
  Handle<Object> handle_a(a), handle_b(b);
  Handle<Recorder> handle_rb(rb);
  world.RunFrame(kFrame);

  ra.on_update = [&] {
    world.Destroy(a);
    EXPECT_TRUE(handle_a);                // still there until the frame ends
    EXPECT_EQ(world.Find("b"), nullptr);  // but no longer found, nor its children
  };
  journal.clear();
  world.RunFrame(kFrame);
  EXPECT_THAT(journal, ElementsAre("a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                                   "b.LateUpdate", "a.OnDisable", "b.OnDisable", "a.OnDestroy", "b.OnDestroy"));
  EXPECT_FALSE(handle_a);
  EXPECT_FALSE(handle_b);
  EXPECT_FALSE(handle_rb);
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST(Lifecycle, DestroyingAtOnceInsideOwnCallbackIsSafeAndStopsTheRestOfTheFrame) {
  Journal journal;  // outlives the world, whose end the recorders note
  World world;
  Object& a = world.CreateObject("a");
  auto& ra = a.AddComponent<Recorder>(journal, "a");
  Object& b = world.CreateObject("b");
  auto& rb = b.AddComponent<Recorder>(journal, "b");
  world.RunFrame(kFrame);

  Handle<Object> handle_a(a);
  ra.on_update = [&] {
    world.DestroyImmediate(a);  // its own object, from inside its own callback
    EXPECT_FALSE(handle_a);
  };
  rb.on_update = [&] { world.DestroyImmediate(rb); };  // only the component
  journal.clear();
  world.RunFrame(kFrame);
  EXPECT_THAT(journal, ElementsAre("a.FixedUpdate", "b.FixedUpdate", "a.Update", "a.OnDisable", "a.OnDestroy",
                                   "b.Update", "b.OnDisable", "b.OnDestroy"));
  EXPECT_TRUE(b.components().empty());
  journal.clear();
  world.RunFrame(kFrame);
  EXPECT_THAT(journal, IsEmpty());
}

// A component that switches a neighbour off and on again while their object is being destroyed must not wake
// the neighbour back up: it would be freed while enabled, never hearing its OnDisable.
TEST(Lifecycle, AComponentBeingDestroyedIsNeverEnabledAgain) {
  Journal journal;  // outlives the world, whose end the recorders note
  World world;
  Object& object = world.CreateObject("object");
  auto& first = object.AddComponent<Recorder>(journal, "first");
  auto& second = object.AddComponent<Recorder>(journal, "second");
  second.on_disable = [&] {
    first.SetEnabled(false);
    first.SetEnabled(true);
  };
  world.RunFrame(kFrame);
  journal.clear();
  world.DestroyImmediate(object);
  EXPECT_THAT(journal, ElementsAre("first.OnDisable", "second.OnDisable", "first.OnDestroy", "second.OnDestroy"));
}

TEST(Lifecycle, ComponentCreatedDuringAFrameStartsBeforeItsFirstStep) {
  Journal journal;  // outlives the world, whose end the recorders note
  World world;
  auto& spawner = world.CreateObject("spawner").AddComponent<Recorder>(journal, "spawner");
  world.RunFrame(kFrame);
  bool spawned = false;
  spawner.on_update = [&] {
    if (std::exchange(spawned, true)) return;
    world.CreateObject("late").AddComponent<Recorder>(journal, "late");
  };
  journal.clear();
  world.RunFrame(kFrame);
  world.RunFrame(kFrame);
  EXPECT_THAT(journal, ElementsAre("spawner.FixedUpdate", "spawner.Update", "late.Awake", "late.OnEnable",
                                   "spawner.LateUpdate", "late.Start", "spawner.FixedUpdate", "late.FixedUpdate",
                                   "spawner.Update", "late.Update", "spawner.LateUpdate", "late.LateUpdate"));
}

TEST(Lifecycle, AnExceptionInACallbackIsLoggedWithItsObjectAndTheFrameGoesOn) {
  Journal journal;  // outlives the world, whose end the recorders note
  World world;
  auto& thrower = world.CreateObject("thrower").AddComponent<Recorder>(journal, "thrower");
  world.CreateObject("next").AddComponent<Recorder>(journal, "next");
  world.RunFrame(kFrame);
  thrower.on_update = [] { throw std::runtime_error("bad table"); };
  journal.clear();
  world.RunFrame(kFrame);
  EXPECT_THAT(journal, testing::Contains("next.Update"));
  EXPECT_THAT(test_support::CurrentErrors().Take(),
              ElementsAre(testing::AllOf(testing::HasSubstr("Recorder.Update"), testing::HasSubstr("thrower"),
                                         testing::HasSubstr("bad table"))));
}

TEST(Lifecycle, SceneLoadReplacesTheSceneButKeepsWhatSurvivesAndRejectsUnknownNames) {
  Journal journal;  // outlives the world, whose end the recorders note
  World world;
  world.resources().AddScene("garage",
                             [&](World& w) { w.CreateObject("garage").AddComponent<Recorder>(journal, "g"); });
  world.resources().AddScene("map", [&](World& w) { w.CreateObject("map"); });
  Object& log = world.CreateObject("KorDebug");
  world.KeepAcrossScenes(log);
  world.LoadScene("garage");
  world.RunFrame(kFrame);
  EXPECT_EQ(world.sceneName(), "garage");
  EXPECT_THAT(journal, ElementsAre("g.Awake", "g.OnEnable"));  // woken once the whole scene stands

  world.LoadScene("nowhere");
  EXPECT_THAT(test_support::CurrentErrors().Take(), ElementsAre(testing::HasSubstr("nowhere")));
  world.LoadScene("map");
  world.RunFrame(kFrame);
  EXPECT_EQ(world.sceneName(), "map");
  EXPECT_EQ(world.Find("garage"), nullptr);
  EXPECT_NE(world.Find("map"), nullptr);
  EXPECT_EQ(world.Find("KorDebug"), &log);
  EXPECT_EQ(world.time().timeSinceLevelLoad, 0.0);
}

TEST(Lifecycle, UnknownTemplateIsAnErrorAndGivesNothing) {
  World world;
  EXPECT_EQ(world.Instantiate("Props/none"), nullptr);
  EXPECT_EQ(test_support::CurrentErrors().Take().size(), 1u);
}

}  // namespace
