/*
 * Reads a y value off a list of points by testing each neighbouring pair in turn.
 */
#include "vehicle/drivetrain/curve_lookup.h"

#include <algorithm>

namespace talvyn {

std::optional<float> LookUpCurve(std::span<const glm::vec2> points, float x, AtPoints at_points) {
  const bool point_values = at_points == AtPoints::kPointValue;
  std::optional<float> value;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const glm::vec2 a = points[i - 1];
    const glm::vec2 b = points[i];
    if (point_values && x == a.x) {
      value = a.y;
    } else if (point_values && x == b.x) {
      value = b.y;
    } else if (a.x < x && x < b.x) {
      // The strict test above makes b.x greater than a.x, so two points sharing one x never divide
      // by zero.
      const float t = std::clamp((x - a.x) / (b.x - a.x), 0.0f, 1.0f);
      value = a.y + t * (b.y - a.y);
    }
  }
  return value;
}

}  // namespace talvyn
