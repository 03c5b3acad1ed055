/*
 * Turns a point into a colour. The gradients reduce the point to a position t along their stops
 * and leave the blending to SampleStops. Each paint is a closure that holds its own copies of the
 * colours and stops, so it stays valid after the caller's arguments are gone.
 */
#include "content/kit/picture/paint.h"

#include <utility>

#include "platform/math/scalar.h"

namespace talvyn::kit {

platform::Color SampleStops(const std::vector<GradientStop>& stops, float t) {
  if (stops.empty()) return platform::kClear;
  if (t <= stops.front().offset) return stops.front().colour;
  // Finds the first stop at or beyond t, which relies on the sorted order. With stops at 0, 0.5
  // and 1, t = 0.75 blends the last two half and half. Where two stops share an offset the colour
  // jumps there.
  for (std::size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].offset) {
      const float span = stops[i].offset - stops[i - 1].offset;
      return platform::Lerp(stops[i - 1].colour, stops[i].colour, span > 0 ? (t - stops[i - 1].offset) / span : 1.0f);
    }
  }
  return stops.back().colour;
}

Paint Solid(const platform::Color& colour) {
  return [colour](glm::vec2) { return colour; };
}

Paint LinearGradient(glm::vec2 from, glm::vec2 to, std::vector<GradientStop> stops) {
  const glm::vec2 axis = to - from;
  // Dividing the projection by the squared length makes t 0 at from and 1 at to. If both ends
  // coincide, the floor avoids 0 / 0 and t is 0 everywhere.
  const float length_squared = std::max(glm::dot(axis, axis), 1e-12f);
  return [=, stops = std::move(stops)](glm::vec2 p) {
    return SampleStops(stops, glm::dot(p - from, axis) / length_squared);
  };
}

Paint RadialGradient(glm::vec2 centre, float radius, std::vector<GradientStop> stops) {
  return [=, stops = std::move(stops)](glm::vec2 p) { return SampleStops(stops, glm::distance(p, centre) / radius); };
}

}  // namespace talvyn::kit
