#pragma once
// What the garage knows of a car beyond its simulation: its name in the stored keys, its own wheel set and the
// mass shown on its card. It sits on the car's root.

#include <string>

#include "platform/scene/component.h"
#include "vehicle/controller/driver_hooks.h"

namespace talvyn {

class KorCarDescription : public platform::Component, public CarDescription {
 public:
  // The car's own driver asks, when he gets out, whether his seated figure shows through the glass.
  bool transparentWindows() const override { return transparent_windows; }

  std::string car_name;
  float default_wheel_radius = 0.32f;  // m, the radius the car's arches are made for
  std::string default_wheels;          // the car's own wheel set
  float mass = 0;                      // kg, as the car card shows it
  bool transparent_windows = false;    // the windows are see-through glass, not painted panels
};

}  // namespace talvyn
