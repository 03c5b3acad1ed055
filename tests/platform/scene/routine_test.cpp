/*
 * Checks when coroutines and timed calls owned by a component run within a world's frames, and
 * when they end. A routine runs at once up to its first wait; after that RunFrame resumes it, so
 * each test steps the clock 0.02 s at a time and looks at what was noted or counted. Destroying
 * the owner ends its routines and timed calls, while deactivating its object is shown to end a
 * routine for good. What a routine refers to by reference has to outlive its last resumption.
 */
#include "platform/scene/routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/world.h"
#include "recorder.h"
#include "support/logged_errors.h"

namespace {

using platform::Component;
using platform::Object;
using platform::Routine;
using platform::World;
namespace wait = platform::wait;
using scene_test::Journal;
using testing::ElementsAre;

constexpr float kFrame = 1.0f / 50;

// Adds nothing to its base: routines and timed calls merely need a component to belong to.
class Owner : public Component {};

Routine Steps(Journal& journal) {
  journal.push_back("begin");
  co_await wait::NextFrame();
  journal.push_back("next frame");
  co_await wait::Seconds(0.1);
  journal.push_back("0.1 s later");
  co_await wait::FixedStep();
  journal.push_back("after a step");
  co_await wait::EndOfFrame();
  journal.push_back("end of frame");
}

TEST(Routines, RunAtOnceToTheFirstWaitThenAtTheirPointsOfTheFrame) {
  Journal journal;  // outlives the world, whose end the recorders note
  World world;
  auto& owner = world.CreateObject("o").AddComponent<Owner>();
  owner.StartRoutine(Steps(journal));
  EXPECT_THAT(journal, ElementsAre("begin"));
  world.RunFrame(kFrame);  // t = 0.02
  EXPECT_THAT(journal, ElementsAre("begin", "next frame"));
  // The 0.1 s wait began at t = 0.02 and so is due at 0.12; these four frames stop short of it and
  // the journal stays at two entries.
  for (int i = 0; i < 4; ++i) world.RunFrame(kFrame);  // t = 0.10
  EXPECT_EQ(journal.size(), 2u);
  world.RunFrame(kFrame);  // t = 0.12: due, then the step and the end of the frame come in later frames
  EXPECT_EQ(journal.back(), "0.1 s later");
  // This single frame resumes the routine twice, after its fixed step and again at its end.
  world.RunFrame(kFrame);
  EXPECT_THAT(journal, ElementsAre("begin", "next frame", "0.1 s later", "after a step", "end of frame"));
  EXPECT_EQ(world.routines().running(), 0u);
}

Routine Inner(Journal& journal) {
  journal.push_back("inner");
  co_await wait::NextFrame();
  journal.push_back("inner done");
}

Routine Outer(Journal& journal) {
  Routine inner = Inner(journal);
  // The wait inside the inner routine suspends this one too, and both finish in the same frame:
  // one RunFrame yields the last two entries.
  co_await inner;
  journal.push_back("outer done");
}

TEST(Routines, AwaitedRoutineRunsAsAPartOfTheCaller) {
  Journal journal;  // outlives the world, whose end the recorders note
  World world;
  world.CreateObject("o").AddComponent<Owner>().StartRoutine(Outer(journal));
  EXPECT_THAT(journal, ElementsAre("inner"));
  world.RunFrame(kFrame);
  EXPECT_THAT(journal, ElementsAre("inner", "inner done", "outer done"));
}

// Counts once when started and once per frame after that; with no end of its own, it stops only
// when something else ends it.
Routine Forever(int& count) {
  for (;;) {
    ++count;
    co_await wait::NextFrame();
  }
}

TEST(Routines, EndWithTheirOwnerOrItsObjectsDeactivation) {
  World world;
  int destroyed_count = 0, deactivated_count = 0, other_count = 0;
  Object& a = world.CreateObject("a");
  a.AddComponent<Owner>().StartRoutine(Forever(destroyed_count));
  Object& b = world.CreateObject("b");
  b.AddComponent<Owner>().StartRoutine(Forever(deactivated_count));
  world.CreateObject("c").AddComponent<Owner>().StartRoutine(Forever(other_count));
  world.RunFrame(kFrame);
  world.Destroy(a);
  b.SetActive(false);
  // Every count is 2 here, one from the start and one from the first frame. The first routine gets
  // one more frame (3), the second none (2), the third all three (5).
  for (int i = 0; i < 3; ++i) world.RunFrame(kFrame);
  EXPECT_EQ(destroyed_count, 3);  // runs on until the end of the frame in which its object goes
  EXPECT_EQ(deactivated_count, 2);
  EXPECT_EQ(other_count, 5);
  b.SetActive(true);
  world.RunFrame(kFrame);
  EXPECT_EQ(deactivated_count, 2);  // reactivating does not bring a routine back
}

Routine DestroysItsOwner(World& world, Object& self, bool& after) {
  co_await wait::NextFrame();
  // The owner goes while this body is still executing, so the coroutine's own state has to stay
  // valid until the next wait is reached.
  world.DestroyImmediate(self);
  co_await wait::NextFrame();  // the routine ends here with its owner
  after = true;
}

TEST(Routines, OwnerDestroyedFromInsideItsOwnRoutineIsSafe) {
  World world;
  bool after = false;
  Object& o = world.CreateObject("o");
  o.AddComponent<Owner>().StartRoutine(DestroysItsOwner(world, o, after));
  for (int i = 0; i < 3; ++i) world.RunFrame(kFrame);
  EXPECT_FALSE(after);
  EXPECT_EQ(world.routines().running(), 0u);
}

Routine Fails() {
  co_await wait::NextFrame();
  // Thrown after a wait, so the exception arises inside RunFrame and not in StartRoutine.
  throw std::runtime_error("reply garbled");
}

TEST(Routines, AFailingRoutineIsLoggedAndEnds) {
  World world;
  world.CreateObject("web").AddComponent<Owner>().StartRoutine(Fails());
  world.RunFrame(kFrame);
  EXPECT_THAT(test_support::CurrentErrors().Take(), ElementsAre(testing::HasSubstr("reply garbled")));
  EXPECT_EQ(world.routines().running(), 0u);
}

TEST(Routines, ConditionIsTestedFromTheNextFrame) {
  World world;
  bool ready = false, resumed = false;
  auto routine = [](bool& ready, bool& resumed) -> Routine {
    // Captured by reference, so each test of the condition reads the caller's current value, not
    // the false it started with.
    auto condition = [&ready] { return ready; };
    co_await wait::Until(condition);
    resumed = true;
  };
  world.CreateObject("o").AddComponent<Owner>().StartRoutine(routine(ready, resumed));
  world.RunFrame(kFrame);
  EXPECT_FALSE(resumed);
  ready = true;
  world.RunFrame(kFrame);
  EXPECT_TRUE(resumed);
}

TEST(TimedCalls, RunOnTheGameClockRepeatAndEndWithTheirOwner) {
  Journal journal;  // outlives the world, whose end the recorders note
  World world;
  Object& o = world.CreateObject("o");
  auto& owner = o.AddComponent<Owner>();
  owner.Invoke([&] { journal.push_back("once"); }, 0.05f);
  owner.InvokeRepeating([&] { journal.push_back("tick"); }, 0.02f, 0.04f);
  // Ticks fall due at 0.02, 0.06 and 0.10. The single call is due at 0.05, between frames, so it
  // runs in the frame at 0.06, ahead of that frame's tick.
  for (int i = 0; i < 5; ++i) world.RunFrame(kFrame);  // t = 0.1
  EXPECT_THAT(journal, ElementsAre("tick", "once", "tick", "tick"));
  EXPECT_TRUE(owner.IsInvoking());
  world.Destroy(o);
  world.RunFrame(kFrame);
  journal.clear();
  for (int i = 0; i < 5; ++i) world.RunFrame(kFrame);
  EXPECT_TRUE(journal.empty());
}

TEST(TimedCalls, DelayedDestroyTakesTheObjectLater) {
  World world;
  Object& o = world.CreateObject("smoke");
  platform::Handle<Object> handle(o);
  world.Destroy(o, 0.1f);
  for (int i = 0; i < 4; ++i) world.RunFrame(kFrame);
  EXPECT_TRUE(handle);
  // Two frames take the clock from 0.08 past the 0.1 s delay to 0.12, so the check does not hang
  // on rounding at exactly 0.10.
  world.RunFrame(kFrame);
  world.RunFrame(kFrame);
  EXPECT_FALSE(handle);
}

}  // namespace
