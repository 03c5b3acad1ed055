#pragma once
// The course through a factory mission's checkpoints: from the car through each checkpoint still ahead, in
// order, and on beyond the last so that the car drives through it.

#include <memory>

#include "content/pilot/road_follower.h"

namespace talvyn::pilot {

// The checkpoint the mission waits for next, or -1 when the scene plays none: a drive takes its course afresh
// whenever it changes, as a course that comes back past the same places would otherwise be ambiguous.
int MissionNextCheckpoint(const platform::World& world);

// None when the scene plays no mission or every checkpoint is behind the car.
std::unique_ptr<Course> MissionCourse(const platform::World& world, const CarPose& car);

}  // namespace talvyn::pilot
