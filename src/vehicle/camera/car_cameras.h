#pragma once
// A simple camera rig for looking at a car from a desktop: a chase view that swings round behind it, a
// mouse orbit, a view fixed to a point of the car that can sway with its accelerations, and a map view from
// above. The game's own camera is CarCamera; this one serves car templates and test scenes that carry it.

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Transform;
}

namespace talvyn {

class CarCameras : public platform::Component {
 public:
  enum class Cameras { SmoothLookAt = 0, MouseOrbit = 1, FixedTo = 2, Map = 3 };

  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  Cameras mycamera = Cameras::SmoothLookAt;
  platform::Handle<platform::Transform> target;
  float distance = 10;  // m
  float height = 2.5f;  // m
  float yawAngle = 0;   // degrees
  float pitchAngle = -2.5f;
  float rotationDamping = 3;  // 1/s
  float heightDamping = 2;    // 1/s
  bool dampFixedCamera = false;
  bool mouseOrbitFixedCamera = false;
  bool driverView = false;
  float xSpeed = 10, ySpeed = 10;
  float yMinLimit = -20, yMaxLimit = 80;          // degrees
  float distanceMin = 4, distanceMax = 30;        // m
  float mouseDamping = 10;                        // 1/s
  float x = 0, y = 0;                             // orbit angles, degrees
  platform::Handle<platform::Transform> mtarget;  // the car

  float currentYawRotationAngle = 0, wantedYawRotationAngle = 0;
  float currentHeight = 0, wantedHeight = 0;
  float deltaPitchAngle = 0;
  glm::vec3 deltaMovement{0};
  glm::vec3 oldVelocity{0}, deltaVelocity{0}, velocity{0}, accel{0};
  float centrifugalAccel = 0;

 private:
  void SmoothLookAt(float dt);
  void MouseOrbit(float dt);
  void FixedTo();
  void Map();
  void ReadMouseOrbit();
};

}  // namespace talvyn
