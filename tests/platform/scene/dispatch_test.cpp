/*
 * Checks two ways of calling into a world: actions queued from other threads, which wait for the
 * next frame and run on the main thread, and a method bound to a component, which turns into a
 * no-op once that component is destroyed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/scene/bound_call.h"
#include "platform/scene/world.h"

namespace {

using platform::World;

TEST(Dispatcher, ActionsFromOtherThreadsRunOnTheMainThreadAtTheNextFrame) {
  World world;
  const std::thread::id main_thread = std::this_thread::get_id();
  int ran = 0;
  std::atomic<bool> all_on_main{true};
  std::vector<std::thread> reporters;
  for (int t = 0; t < 4; ++t) {
    reporters.emplace_back([&] {
      for (int i = 0; i < 100; ++i) {
        world.dispatcher().Enqueue([&] {
          ++ran;  // main thread only, so no lock
          if (std::this_thread::get_id() != main_thread) all_on_main = false;
        });
      }
    });
  }
  // Joining first means all 4 x 100 = 400 actions are queued before the frame, and the zero
  // expected below shows that queueing alone runs none of them.
  for (auto& reporter : reporters) reporter.join();
  EXPECT_EQ(ran, 0);
  world.RunFrame(0.02f);
  EXPECT_EQ(ran, 400);
  EXPECT_TRUE(all_on_main);
}

struct Button : platform::Component {
  int clicks = 0;
  void Click(int times) { clicks += times; }
};

TEST(BoundCall, DoesNothingOnceItsTargetIsDestroyed) {
  World world;
  auto& object = world.CreateObject("button");
  auto& button = object.AddComponent<Button>();
  auto click = platform::BindCall(button, &Button::Click);
  click(2);
  EXPECT_EQ(button.clicks, 2);
  world.DestroyImmediate(object);
  click(1);  // the button's memory is still held until the frame ends, but the call must not reach it
  EXPECT_EQ(button.clicks, 2);
}

}  // namespace
