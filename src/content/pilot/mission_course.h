#pragma once
// The pilot's way through a factory mission: from the car through the checkpoints still to pass, in order,
// and on a little beyond the last, so that the car drives into it.

#include <memory>

namespace platform {
class World;
}

namespace talvyn::pilot {

class Course;
struct CarPose;

// None when the scene has no mission or every checkpoint is passed.
std::unique_ptr<Course> MissionCheckpointCourse(const platform::World& world, const CarPose& car);

}  // namespace talvyn::pilot
