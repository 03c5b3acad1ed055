#pragma once
// The cabin's steering-wheel model, turned with the player controller's steering: about its own z axis,
// following the steering quickly (or, with tilt steering, with a lag of about a second), or about y for
// models built that way.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Transform;
}

namespace talvyn {

class AxisCarController;

class SteeringWheel : public platform::Component {
 public:
  void Start() override;
  void Update() override;

  // The model's angle after one frame, from its present angle toward the target (degrees).
  static float TurnAboutY(float current, float target);
  // `tilt`: the controller steers by the device's tilt, and the wheel lags it by about a second of frames.
  static float TurnAboutZ(float v, float target, float frameTime, bool tilt);

  float maxSteeringAngle = 0;  // degrees of the model's turn at full lock, from the template
  bool rotateAroundY = false;
  platform::Handle<AxisCarController> ax;  // the car's player controller, handed over by its body dynamics
  float v = 0;                             // degrees, the angle about z
  float current_steering_angle = 0;        // degrees; the HUD's wheel reads it
  platform::Handle<platform::Transform> myTransform;
};

}  // namespace talvyn
