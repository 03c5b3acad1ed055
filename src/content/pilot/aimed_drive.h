#pragma once
// How the pilot's `drive-to` and `chase` steps work the car: each frame they name a point to head for, and the
// car is steered and held at a speed towards it with the keys a player on the desktop uses. Every frame of game
// time is steered afresh, and the frames are kept up with the wall clock as room play needs (wall_pace.h), so
// that a busy machine makes the drive late but does not make it steer blind for a tenth of a second at a time.
// A car that makes no headway (nosed into something) backs out at full lock and tries again from another angle.

#include <glm/glm.hpp>

#include <functional>
#include <string>

#include "content/pilot/road_follower.h"

namespace platform {
class Application;
}  // namespace platform

namespace talvyn {
class AxisCarController;
}  // namespace talvyn

namespace talvyn::pilot {

struct AimedDrive {
  float most_kmh = 0;
  double seconds = 0;     // of wall time
  bool slow_near = true;  // slows down as it comes near; a chase keeps its speed, to outrun what it chases
};

// Where the car heads this frame.
struct Aim {
  glm::vec3 point{0};
  bool done = false;     // the drive is over; the keys are let go and the car rolls on
  bool changed = false;  // a new target: the headway is measured afresh
};

// m between two points in the ground plane, the height left out.
inline float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

struct AimedDriveEnd {
  bool done = false;    // false: the time ran out first
  CarPose pose;         // where the car was last
  bool upright = true;  // on its wheels, not on its side or roof
  float distance = 0;   // m in the ground plane from the car's centre to the last aim
};

// Where the car was last and how it went, for a step that failed: "at X,Z, going N km/h", and how it lay when
// it was not on its wheels.
std::string Whereabouts(const AimedDriveEnd& end);

// Drives the player's car towards the aim that `aim_of` gives each frame, until it says the drive is done or
// the drive's time has passed. Throws when the car or the game goes.
AimedDriveEnd DriveAtAim(platform::Application& app, AxisCarController& car, const AimedDrive& drive,
                         const std::function<Aim(const CarPose& pose)>& aim_of);

}  // namespace talvyn::pilot
