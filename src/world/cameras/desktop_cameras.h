#pragma once
// Cameras for looking round a scene on the desktop while building it: walk about with keys and mouse (or one
// finger to look and two to move on a device), fly with the mouse, orbit a target. No scene of the game
// carries them.

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Transform;
}

namespace talvyn {

class FirstPersonController : public platform::Component {
 public:
  static constexpr float kWalkSpeed = 5;         // m/s
  static constexpr float kTurnPerPixel = 0.2f;   // degrees
  static constexpr float kMovePerPixel = 0.02f;  // m

  platform::Handle<platform::Transform> face;  // the head that pitches, object "Face"

  void Start() override;
  void Update() override;
  // Puts `target` on the ground below it (roads and land).
  void SetOnGround(platform::Transform& target) const;

 private:
  void Turn(glm::vec2 pixels);
  void Move(glm::vec3 local_step);
};

class FPSController : public platform::Component {
 public:
  bool active = false;      // Escape switches it
  float rotationSpeed = 3;  // degrees per unit of mouse axis
  float movementSpeed = 3;  // m/s

  void Update() override;

 private:
  float pitch_ = 0;  // degrees
};

// Circles `target` at `distance`, steered by the mouse, each physics step, easing into the new pose.
class CamMouseOrbit : public platform::Component {
 public:
  platform::Handle<platform::Transform> target;
  float distance = 10;                      // m
  float xSpeed = 5, ySpeed = 2.5f;          // degrees per unit of mouse axis
  float distSpeed = 10;                     // m per unit of wheel
  float yMinLimit = -20, yMaxLimit = 80;    // degrees of pitch
  float distanceMin = 5, distanceMax = 50;  // m
  float damping = 4, distanceDamping = 4;   // 1/s

  void Start() override;
  void FixedUpdate() override;

 private:
  float x_ = 0, y_ = 0;  // degrees
  float current_distance_ = 10;
};

// Mouse look and movement, both smoothed.
class MouseLookAdvanced : public platform::Component {
 public:
  float sensitivityX = 5, sensitivityY = 5;
  float minimumX = -360, maximumX = 360, minimumY = -90, maximumY = 90;  // degrees
  float smoothSpeed = 20;                                                // 1/s
  float Speed = 100;                                                     // m/s at full stick

  void Update() override;

 private:
  glm::vec2 look_{}, smooth_look_{};  // yaw and pitch, degrees
  glm::vec3 smooth_move_{};
};

// Turns slowly about the vertical, a little each frame.
class GRCamRotate : public platform::Component {
 public:
  static constexpr float kStep = 0.3f;  // degrees a frame

  void Update() override;
};

}  // namespace talvyn
