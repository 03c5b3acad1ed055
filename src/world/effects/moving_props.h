#pragma once
// Props that move on their own: one that follows a timed path, a boat that bobs on the water, and things that
// spin (fans, wind vanes, rotors turned so fast that they look blurred).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Transform;
}

namespace talvyn {

struct PathPoint {
  glm::vec3 position{};
  glm::quat rotation{1, 0, 0, 0};
};

// Carries `obj` along the points, spread evenly over `trajectory_time`, once a scene event calls StartMove.
// It passes the points 0 … n-2 in (n-2)/n of the time, and from then on keeps going by the last frame's step.
class KorTimeMoving : public platform::Component {
 public:
  platform::Handle<platform::Transform> obj;  // the object moved; its own when empty
  std::vector<PathPoint> trajectory;
  float trajectory_time = 10;  // s
  glm::vec3 speed{};           // m, the last frame's step: a step per frame, whatever the frame's length

  void StartMove();
  void Update() override;

  bool moving() const { return moving_; }

 private:
  glm::vec3 last_position_{};
  double start_time_ = 0;
  bool moving_ = false;
};

// Rides the waves: rises and sinks about where it was placed, each boat in a phase of its own.
class Kater : public platform::Component {
 public:
  void Start() override;
  void FixedUpdate() override;

 private:
  glm::vec3 start_{};
  float phase_ = 0;  // radians
};

class KorRotator : public platform::Component {
 public:
  glm::vec3 rotation{};  // degrees per second about the object's own axes

  void Update() override;
};

// A rotor turning far faster than the eye follows, so that its blades blur into a disc.
class vint_rotator : public platform::Component {
 public:
  void Update() override;
};

// Turns slowly about its vertical axis each physics step; for trying out the step.
class TestRotarion : public platform::Component {
 public:
  void FixedUpdate() override;
};

}  // namespace talvyn
