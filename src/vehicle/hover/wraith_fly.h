#pragma once
// Hover mode: a car whose template carries this flies instead of driving. The throttle lifts it up to about
// ten metres above the ground, the engaged gear sets how fast it goes, the steering turns it and the nose
// dips with power, the craft leaning into its flight as a helicopter does. It moves the car's root directly
// every frame, without forces; the template sets the wheels' hover flag so that they skip their own physics.

#include <glm/glm.hpp>

#include "platform/physics/layers.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

namespace talvyn {

class AxisCarController;
class Axles;
class Drivetrain;

class WraithFly : public platform::Component {
 public:
  void Start() override;
  void Update() override;

  // The ground ray from half a metre above `point`, straight down; sets `hasGround` and returns the hit.
  glm::vec3 PointOnGroundDy(glm::vec3 point);
  void GetGroud();
  // The root's height above `ground`, m.
  float delta() const;

  platform::Handle<AxisCarController> ac;  // its steering input `si` turns the craft
  platform::Handle<Axles> ax;
  platform::Handle<platform::Rigidbody> rb;
  platform::Handle<Drivetrain> dt;
  platform::Handle<platform::Transform> tr;
  glm::vec3 ground{0};     // under the car, from the last ground ray that hit
  glm::vec3 direction{0};  // the root's forward axis flattened, not normalised
  platform::LayerMask layerMask = platform::kAllLayers;
  float power = 0;   // smoothed throttle, 0..1
  float height = 0;  // m, wanted above the ground
  bool hasGround = false;

 private:
  void Steer(float dt_seconds);
};

}  // namespace talvyn
