#pragma once
// One roller unit of the dynamometer, beside one of the car's wheels. When the car is placed it moves beside
// its wheel, takes the wheel off (the hub rests on the unit's support instead) and stays out of the way of an
// undriven axle. While the engine runs, its drum turns as fast as the wheel would.

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Object;
class Transform;
}  // namespace platform

namespace talvyn {

class Wheel;

class KorWheelSensor : public platform::Component {
 public:
  void Update() override;

  // Places the unit by its wheel of `car`, or hides it when the drive does not reach that wheel.
  void SetWheel(platform::Object& car);

  // --- From the scene ---
  std::string WheelName;                       // "WheelFL", "WheelFR", "WheelRL" or "WheelRR"
  platform::Handle<platform::Object> support;  // what the hub rests on
  platform::Handle<platform::Transform> drum;  // turns with the wheel, about its local x
  float drum_radius = 0.2f;                    // m

  // --- Run time ---
  platform::Handle<Wheel> wheel;
};

}  // namespace talvyn
