/*
 * Judges a mission from the values passed in and keeps no state, so the caller has to remember
 * between frames that a speed was reached.
 */
#include "world/missions/mission_goal.h"

#include "platform/math/rounding.h"

namespace talvyn {

namespace {

using Target = MissionTarget::fmTarget;

// With a limit of 60, being done at 60 wins, and at 62 the mission is lost, done or not. The win
// is tested first.
MissionOutcome WithinTime(bool done, float time, float limit) {
  if (done && time <= limit) return MissionOutcome::kWon;
  if (time >= limit + kMissionGrace) return MissionOutcome::kLost;
  return MissionOutcome::kRunning;
}

}  // namespace

GoalCheck CheckGoal(const MissionTarget& target, const MissionProgress& progress) {
  switch (target.missionTarget) {
    case Target::fmTime:
      return {WithinTime(progress.all_passed, progress.time, target.valueTime)};
    case Target::fmSpeed:
      return {WithinTime(progress.speed >= target.valueSpeed, progress.time, target.valueTime)};
    case Target::fmMaxSpeedOnWay: {
      // Whole km/h on both sides: 119.6 km/h counts as 120.
      const bool reaches = platform::RoundHalfEven(progress.speed) >= platform::RoundHalfEven(target.valueSpeed);
      const bool reached = progress.speed_reached || reaches;
      if (!progress.all_passed) return {MissionOutcome::kRunning, reaches};
      return {reached ? MissionOutcome::kWon : MissionOutcome::kLost, reaches};
    }
  }
  return {};
}

}  // namespace talvyn
