#pragma once
// The rule that ends a factory mission, as a pure function of the mission clock, the car's speed and the
// checkpoints passed.

#include "world/missions/mission_records.h"

namespace talvyn {

// How long past its time a timed mission may still run before it is lost, s: a run that finishes a moment
// late is neither won nor lost until then.
inline constexpr float kMissionGrace = 2;

enum class MissionOutcome { kRunning, kWon, kLost };

struct MissionProgress {
  float time = 0;              // s on the mission clock, penalties included
  float speed = 0;             // km/h
  bool all_passed = false;     // every checkpoint is behind the car
  bool speed_reached = false;  // fmMaxSpeedOnWay: the speed has been reached on the way
};

struct GoalCheck {
  MissionOutcome outcome = MissionOutcome::kRunning;
  bool reaches_speed = false;  // fmMaxSpeedOnWay: the speed counts as reached this frame
};

GoalCheck CheckGoal(const MissionTarget& target, const MissionProgress& progress);

}  // namespace talvyn
