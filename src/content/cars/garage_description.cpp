/*
 * Boils a torque curve down to its peak power and peak torque, and fills the garage's two
 * components from the car's row.
 */
#include "content/cars/garage_description.h"

#include <cmath>

#include "content/cars/car_rows.h"
#include "garage/parts/upgradable.h"
#include "garage/wheels/kor_car_description.h"
#include "platform/scene/object.h"

namespace talvyn::content {

namespace {
constexpr float kRpmNmPerHp = 7021.3237f;  // rpm × N·m per horsepower
}  // namespace

// Only the curve's own points are tried, nothing between them: (2000, 200) and (5000, 150) give
// about 57 and 107 hp, so 107 hp at 5000 and 200 N·m at 2000. An empty curve gives zeros.
RatedFigures RateCurve(const std::vector<glm::vec2>& torque_curve) {
  RatedFigures rated;
  for (const glm::vec2& point : torque_curve) {
    const float power = point.x * point.y / kRpmNmPerHp;
    // The whole struct is replaced here, so the torque found so far is passed back in.
    if (power > rated.power) rated = {power, point.x, rated.torque, rated.torque_rpm};
    if (point.y > rated.torque) {
      rated.torque = point.y;
      rated.torque_rpm = point.x;
    }
  }
  rated.power = std::round(rated.power);
  rated.torque = std::round(rated.torque);
  return rated;
}

void AddGarageDescription(platform::Object& root, platform::Object& parts_holder, const CarRow& row) {
  auto& description = root.AddComponent<KorCarDescription>();
  description.car_name = row.name;
  description.mass = row.mass;
  description.default_wheel_radius = row.measures.wheel_radius;
  auto& parts = parts_holder.AddComponent<Upgradable>();
  parts.car_name = row.name;
  const RatedFigures rated = RateCurve(row.engine.torque_curve);
  parts.powa = rated.power;
  parts.powa_rpm = rated.power_rpm;
  parts.moment = rated.torque;
  parts.moment_rpm = rated.torque_rpm;
}

}  // namespace talvyn::content
