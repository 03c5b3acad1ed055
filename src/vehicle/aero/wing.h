#pragma once
// A wing under the car: downforce and drag at its own position, from the horizontal speed.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

namespace talvyn {

class CarDynamics;

class Wing : public platform::Component {
 public:
  void Start() override;
  void FixedUpdate() override;

  float dragCoefficient = 0.05f;
  int angleOfAttack = 1;  // whole-number multiplier of the downforce
  float area = 1.0f;      // m²
  float downForce = 0;    // N, of the last step
  float dragForce = 0;    // N, of the last step
  platform::Handle<platform::Rigidbody> body;
  platform::Handle<platform::Transform> myTransform;
  platform::Handle<CarDynamics> cardynamics;
};

}  // namespace talvyn
