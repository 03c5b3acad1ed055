#pragma once
// A player's car in the room server's copy of the map: a kinematic body shaped like the car's own that follows
// the car as the server sees it. The server moves its copy of a car once a frame, by the owner's snapshots;
// here each physics step takes the pose between the last two frames' at the step's own time, so that the body
// sweeps along at the car's speed and the physics gives whatever it hits (the ball, a chicken) the push of a
// car moving so fast, rather than a teleport's.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/component.h"

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn {

class CarStandIn : public platform::Component {
 public:
  // A stand-in for `car` (an object of another world) in `copy`, at the car's pose and on its layer, which the
  // ball and the chickens meet as they meet the cars in the players' games.
  static CarStandIn& Make(platform::World& copy, const platform::Object& car);

  // Where the car is at `at` (s of the copy's game clock, this frame's).
  void Follow(double at, glm::vec3 position, glm::quat rotation);
  void FixedUpdate() override;

 private:
  struct Pose {
    double at = 0;  // s of the copy's game clock
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
  };
  Pose from_, to_;
};

}  // namespace talvyn
