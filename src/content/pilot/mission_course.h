#pragma once
// The course through a factory mission's checkpoints: from the car through each checkpoint still ahead, in
// order, and on beyond the last so that the car drives through it.

#include <memory>

#include "content/pilot/road_follower.h"

namespace talvyn::pilot {

// None when the scene plays no mission or every checkpoint is behind the car.
std::unique_ptr<Course> MissionCourse(const platform::World& world, const CarPose& car);

}  // namespace talvyn::pilot
