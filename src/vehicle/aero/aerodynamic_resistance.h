#pragma once
// Air drag on the car body, against its velocity, at the centre of mass.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Rigidbody;
}

namespace talvyn {

class AxisCarController;
class CarDynamics;

class AerodynamicResistance : public platform::Component {
 public:
  void Start() override;
  void FixedUpdate() override;

  float Cx = 0.3f;      // drag coefficient
  float Area = 1.858f;  // frontal area, m²
  float dragForce = 0;  // N, of the last step
  platform::Handle<platform::Rigidbody> body;
  platform::Handle<CarDynamics> cardynamics;
  platform::Handle<AxisCarController> ax;

 private:
  bool netshadow_ = false;
};

}  // namespace talvyn
