// How a wall-paced step keeps the game's frames with the wall clock: a game ahead waits for it, and one held up
// for a while plays on at the clock's pace again instead of rushing through every frame it missed. Only lower
// bounds of time are checked, which a busy machine cannot break.

#include "content/pilot/wall_pace.h"

#include <gtest/gtest.h>

#include <thread>

namespace talvyn::pilot {
namespace {

constexpr double kFrame = 1.0 / 60;  // s
constexpr int kFrames = 30;          // half a second of game time

double SecondsToPlay(WallPace& pace) {
  const auto begin = WallPace::Clock::now();
  for (int i = 0; i < kFrames; ++i) pace.Played(kFrame);
  return std::chrono::duration<double>(WallPace::Clock::now() - begin).count();
}

TEST(WallPace, AGameAheadWaitsAndOneHeldUpLetsTheLagGo) {
  WallPace fresh(10);
  EXPECT_GE(SecondsToPlay(fresh), kFrames * kFrame - 0.01);

  WallPace held(10);
  constexpr double kHeldUp = 1;  // s that no frame was played
  std::this_thread::sleep_for(std::chrono::duration<double>(kHeldUp));
  // The first frame after the hold finds the game far behind and lets all but the most lag go.
  EXPECT_GE(SecondsToPlay(held), (kFrames - 1) * kFrame - WallPace::kMostLagSeconds - 0.01);
}

}  // namespace
}  // namespace talvyn::pilot
