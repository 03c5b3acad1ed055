// When the road-following car takes itself for stuck: by the headway it makes along its course, not by its
// speed, so that a car rocking on the spot with spinning wheels backs out too.

#include "content/pilot/backing_out.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace talvyn::pilot {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kGoKmh = 90;

struct Case {
  const char* what;
  float wanted_kmh;
  std::function<float(float)> progress;  // m along the course at a time, s
  bool backs_out;
};

// The first time, s, at which the car is told to back out within `seconds`; none if it never is.
std::optional<float> FirstBackOut(const Case& c, float seconds) {
  BackingOut backing;
  for (float t = 0; t < seconds; t += kFrame) {
    if (backing.Update(c.wanted_kmh, c.progress(t), kFrame)) return t;
  }
  return std::nullopt;
}

TEST(BackingOut, ComesOnlyWhenTheCarMakesNoHeadwayWhileMeantToGo) {
  const Case cases[] = {
      {"standing against a wall", kGoKmh, [](float) { return 40.0f; }, true},
      {"rocking on the spot", kGoKmh, [](float t) { return 40 + std::sin(t * 6) * 0.8f; }, true},
      {"rolling backwards", kGoKmh, [](float t) { return 40 - t; }, true},
      {"creeping at walking pace", kGoKmh, [](float t) { return 40 + t; }, false},
      {"waiting behind a standing car", 0, [](float) { return 40.0f; }, false},
  };
  for (const Case& c : cases) {
    const std::optional<float> first = FirstBackOut(c, 20);
    if (!c.backs_out) {
      EXPECT_FALSE(first) << c.what << " backed out at " << *first << " s";
      continue;
    }
    ASSERT_TRUE(first) << c.what;
    // s: a moment's hold-up is not being stuck, and a few seconds of it are
    EXPECT_GT(*first, 2) << c.what;
    EXPECT_LT(*first, 3.5f) << c.what;
  }
}

TEST(BackingOut, BacksOutForAMomentThenSaysSoOnceAndWaitsAgain) {
  BackingOut backing;
  for (int i = 0; i < 10 * 60 && !backing.Update(kGoKmh, 0, kFrame); ++i) {
  }
  int backing_frames = 0, ended = 0;
  for (int i = 0; i < 10 * 60; ++i) {
    const bool back = backing.Update(kGoKmh, -1, kFrame);  // it came a metre back, and stands again
    backing_frames += back;
    ended += backing.JustBackedOut();
    if (!back && ended) break;
  }
  EXPECT_EQ(ended, 1);
  EXPECT_NEAR(backing_frames * kFrame, 2, 0.1f);  // s
  // Still standing where it backed out to, it is given the whole wait again before the next try.
  int frames_to_next = 0;
  while (frames_to_next < 10 * 60 && !backing.Update(kGoKmh, -1, kFrame)) ++frames_to_next;
  EXPECT_GT(frames_to_next * kFrame, 2.5f);
}

}  // namespace
}  // namespace talvyn::pilot
