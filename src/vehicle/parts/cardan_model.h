#pragma once
// A drive shaft between two points of the chassis that spins with the drivetrain and the wheels it drives.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Transform;
}

namespace talvyn {

class Drivetrain;
class Wheel;

class CardanModel : public platform::Component {
 public:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  // The spin that turns the shaft, rad/s: the largest of the three by value, so in reverse it is the
  // slowest backward one.
  static float ShaftSpeed(float differentialSpeed, float wheel1Speed, float wheel2Speed);

  platform::Handle<Drivetrain> dt;
  platform::Handle<Wheel> wheel1, wheel2;
  platform::Handle<platform::Transform> tr_from, tr_to;
  platform::Handle<platform::Transform> tr;
  float rotation_direction = 1;
  bool use_dinamic_scale = false;  // stretch the shaft to the distance of its ends
  float scaleK = 1;
  float model_default_length = 1;  // m, the mesh's size along its z
  float rot_angle = 0;             // the spin gathered so far; each unit is drawn as 360 degrees
};

}  // namespace talvyn
