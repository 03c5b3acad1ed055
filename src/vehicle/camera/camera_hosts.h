#pragma once
// What the car camera needs of the components above it: the driver on foot, the garage hub and the scene
// background. Each implements the interface on its own object; the camera finds it there and skips the step
// when it is missing.

#include <glm/glm.hpp>

namespace platform {
class Transform;
}  // namespace platform

namespace talvyn {

// The driver on foot, as the camera follows him. He prepares the look-at point and height every frame.
class RacerCameraTarget {
 public:
  virtual ~RacerCameraTarget() = default;
  virtual glm::vec3 camera_look_at() const = 0;  // world point the follow view looks at
  virtual float camera_height() const = 0;       // m, world height of the follow view
  virtual float ly() const = 0;                  // the look input, lifting the gaze
  // The head's two joints; the eye view sits between them. Null while the figure has none.
  virtual platform::Transform* head_top() const = 0;
  virtual platform::Transform* head_bottom() const = 0;
};

// The garage hub on the scene object "garage".
class GarageCameraHost {
 public:
  static constexpr int kOnlineGame = 39;  // the garage's page while a room is played inside the garage scene
  virtual ~GarageCameraHost() = default;
  virtual int GarageModeNumber() const = 0;
};

// The garage background on the scene object "Background".
class BackgroundView {
 public:
  virtual ~BackgroundView() = default;
  virtual float FarViewDistance() const = 0;  // m
};

}  // namespace talvyn
