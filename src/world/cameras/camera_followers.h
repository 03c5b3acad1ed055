#pragma once
// Things that keep with the main camera: an object that stays where the camera is (a sky box of its own, the
// rain around the viewer), a billboard that turns to it, and a gentle wandering shake for scene cameras.

#include <glm/glm.hpp>

#include <array>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Camera;
class Random;
class Transform;
}  // namespace platform

namespace talvyn {

class FollowCamera : public platform::Component {
 public:
  platform::Handle<platform::Transform> cam_transform, my_trans;

  void Start() override;
  void Update() override;
};

// Smooth noise in about -1..1 that drifts at `speed`, from a random place of the noise field.
class Noise {
 public:
  Noise() = default;
  Noise(float speed, platform::Random& random);
  float Update(float delta_seconds);

  glm::vec2 seed{};
  float speed = 0;
};

// Wanders about where it started: a slow wide sway with a quicker small one on top, in its x and y.
class CameraShake : public platform::Component {
 public:
  float bigRadius = 3;       // m
  float bigSpeed = 0.5f;     // noise units per second
  float smallRadius = 0.5f;  // m
  float smallSpeed = 2;

  glm::vec3 initPos{};

  void Start() override;
  void Update() override;

 private:
  // Big x, big y, small x, small y; made when the shake starts.
  std::array<Noise, 4> noises_{};
};

class LookAtCamera : public platform::Component {
 public:
  platform::Handle<platform::Camera> lookAtCamera;  // the main camera when empty
  bool lookOnlyOnAwake = false;

  void Start() override;
  void Update() override;

 private:
  void Look();
};

}  // namespace talvyn
