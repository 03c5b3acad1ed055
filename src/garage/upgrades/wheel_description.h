#pragma once
// One wheel set the upgrade screen offers at the wheel point (scene data).

#include <cstdint>
#include <string>

namespace talvyn {

struct WheelDescription {
  std::string model;  // the set's name: its template "Wheels/<model>" and picture "GUI/Wheels/<model>"
  std::string ru_desc, en_desc;
  float radius = 0;        // in the unit of the car's default_wheel_radius
  std::int32_t price = 0;  // stars; the stage-point price is 50 times it
};

}  // namespace talvyn
