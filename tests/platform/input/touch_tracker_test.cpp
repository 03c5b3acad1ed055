#include "platform/input/touch_tracker.h"

#include <gtest/gtest.h>

namespace {

using platform::TouchPhase;
using platform::TouchTracker;

TEST(TouchTracker, FingersGoThroughTheirPhasesWithSmallIds) {
  TouchTracker tracker;
  tracker.BeginFrame();
  tracker.Down(1001, {10, 10});    // the pedal
  tracker.Down(2002, {500, 200});  // the wheel
  ASSERT_EQ(tracker.touches().size(), 2u);
  EXPECT_EQ(tracker.touches()[0].fingerId, 0);
  EXPECT_EQ(tracker.touches()[1].fingerId, 1);
  EXPECT_EQ(tracker.touches()[1].phase, TouchPhase::kBegan);

  tracker.BeginFrame();
  tracker.Move(2002, {520, 190});
  tracker.Move(2002, {530, 180});
  EXPECT_EQ(tracker.touches()[0].phase, TouchPhase::kStationary);
  EXPECT_EQ(tracker.touches()[1].phase, TouchPhase::kMoved);
  EXPECT_EQ(tracker.touches()[1].deltaPosition, glm::vec2(30, -20));  // over the whole frame

  tracker.BeginFrame();
  tracker.Up(1001, {12, 10});
  EXPECT_EQ(tracker.touches()[0].phase, TouchPhase::kEnded);
  EXPECT_EQ(tracker.touches()[1].deltaPosition, glm::vec2(0));

  tracker.BeginFrame();
  tracker.Down(3003, {5, 5});  // takes the freed number
  ASSERT_EQ(tracker.touches().size(), 2u);
  EXPECT_EQ(tracker.touches()[0].fingerId, 1);
  EXPECT_EQ(tracker.touches()[1].fingerId, 0);
}

TEST(TouchTracker, ATapBetweenTwoFramesBeginsThenEnds) {
  TouchTracker tracker;
  tracker.BeginFrame();
  tracker.Down(7, {10, 10});
  tracker.Up(7, {11, 10});
  tracker.Down(7, {40, 40});  // the same device id again: a new finger
  ASSERT_EQ(tracker.touches().size(), 2u);
  EXPECT_EQ(tracker.touches()[0].phase, TouchPhase::kBegan);
  EXPECT_EQ(tracker.touches()[1].phase, TouchPhase::kBegan);

  tracker.BeginFrame();
  EXPECT_EQ(tracker.touches()[0].phase, TouchPhase::kEnded);
  EXPECT_EQ(tracker.touches()[0].position, glm::vec2(11, 10));
  EXPECT_EQ(tracker.touches()[1].phase, TouchPhase::kStationary);
  tracker.BeginFrame();
  EXPECT_EQ(tracker.touches().size(), 1u);
}

TEST(TouchTracker, EventsOfUnknownFingersAreIgnored) {
  TouchTracker tracker;
  tracker.BeginFrame();
  tracker.Move(5, {1, 1});
  tracker.Up(5, {1, 1});
  EXPECT_TRUE(tracker.touches().empty());
}

}  // namespace
