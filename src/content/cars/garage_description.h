#pragma once
// What the garage reads of a car template: its description on the root (name, mass on the card) and the
// parts holder on the child "Upgradable" with the car's rated figures, taken from its row's torque curve.

#include <glm/vec2.hpp>

#include <vector>

namespace platform {
class Object;
}  // namespace platform

namespace talvyn::content {

struct CarRow;

struct RatedFigures {
  float power = 0, power_rpm = 0;    // hp and rpm of the curve's highest power
  float torque = 0, torque_rpm = 0;  // N·m and rpm of its highest torque
};
RatedFigures RateCurve(const std::vector<glm::vec2>& torque_curve);

void AddGarageDescription(platform::Object& root, platform::Object& parts_holder, const CarRow& row);

}  // namespace talvyn::content
