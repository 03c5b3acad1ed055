// The rule that ends a factory mission.

#include "world/missions/mission_goal.h"

#include <gtest/gtest.h>

namespace {

using talvyn::CheckGoal;
using talvyn::MissionOutcome;
using talvyn::MissionProgress;
using talvyn::MissionTarget;
using Target = MissionTarget::fmTarget;

// One row of the table: `what` is printed when the row fails, and progress fields that a row does
// not name keep their defaults.
struct GoalCase {
  const char* what;
  MissionTarget target;
  MissionProgress progress;
  MissionOutcome outcome;
};

TEST(MissionGoal, WinsAndLosesAsEachGoalSays) {
  // A target is its kind, its time limit in seconds and its speed in km/h. The number that a kind
  // does not use is 0, as the speed is here.
  const MissionTarget thirty_seconds{Target::fmTime, 30, 0};
  const MissionTarget hundred_in_ten{Target::fmSpeed, 10, 100};
  const MissionTarget hundred_twenty_on_way{Target::fmMaxSpeedOnWay, 0, 120};
  // Winning needs the limit itself, but losing waits for a grace after it, so in between the
  // mission just runs on. With a limit of 10 s, reaching 120 km/h at 11 s no longer wins, yet the
  // mission is lost only in the row at 12 s.
  const GoalCase cases[] = {
      {"all checkpoints in time", thirty_seconds, {.time = 29.9f, .all_passed = true}, MissionOutcome::kWon},
      {"all checkpoints late, within the grace",
       thirty_seconds,
       {.time = 30.5f, .all_passed = true},
       MissionOutcome::kRunning},
      {"out of time", thirty_seconds, {.time = 32, .all_passed = true}, MissionOutcome::kLost},
      {"checkpoints still ahead", thirty_seconds, {.time = 12, .speed = 300}, MissionOutcome::kRunning},
      {"speed in time", hundred_in_ten, {.time = 9, .speed = 100}, MissionOutcome::kWon},
      {"speed without checkpoints counts", hundred_in_ten, {.time = 9, .speed = 101}, MissionOutcome::kWon},
      {"too slow so far", hundred_in_ten, {.time = 9, .speed = 99}, MissionOutcome::kRunning},
      {"speed too late", hundred_in_ten, {.time = 11, .speed = 120}, MissionOutcome::kRunning},
      {"out of time for the speed", hundred_in_ten, {.time = 12, .speed = 60}, MissionOutcome::kLost},
      {"speed reached on the way, at the end",
       hundred_twenty_on_way,
       {.time = 500, .speed = 40, .all_passed = true, .speed_reached = true},
       MissionOutcome::kWon},
      {"speed never reached, at the end",
       hundred_twenty_on_way,
       {.speed = 100, .all_passed = true},
       MissionOutcome::kLost},
      {"speed reached at the end itself",
       hundred_twenty_on_way,
       {.speed = 121, .all_passed = true},
       MissionOutcome::kWon},
      {"no time limit on the way", hundred_twenty_on_way, {.time = 5000, .speed = 10}, MissionOutcome::kRunning},
  };
  for (const GoalCase& c : cases) {
    EXPECT_EQ(CheckGoal(c.target, c.progress).outcome, c.outcome) << c.what;
  }
}

// The speed is rounded before it is compared with 120: 119.6 becomes 120 and counts, 119.4 becomes
// 119 and does not. Reaching it does not win by itself; it must be handed back as speed_reached in
// later progress, because the last checkpoint may be passed at a lower speed.
TEST(MissionGoal, ASpeedOnTheWayCountsInWholeKilometresAnHour) {
  const MissionTarget target{Target::fmMaxSpeedOnWay, 0, 120};
  EXPECT_TRUE(CheckGoal(target, {.speed = 119.6f}).reaches_speed);
  EXPECT_FALSE(CheckGoal(target, {.speed = 119.4f}).reaches_speed);
  EXPECT_EQ(CheckGoal(target, {.speed = 119.6f}).outcome, MissionOutcome::kRunning);  // the way goes on
}

}  // namespace
