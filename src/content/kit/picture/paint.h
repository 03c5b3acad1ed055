#pragma once
// What a shape is filled with: a colour at each point, from a solid colour, a gradient or any function.

#include <glm/glm.hpp>

#include <functional>
#include <vector>

#include "platform/math/color.h"

namespace talvyn::kit {

// Colour at a point in pixels from the bottom-left corner.
using Paint = std::function<platform::Color(glm::vec2)>;

struct GradientStop {
  float offset = 0;  // 0..1 along the gradient
  platform::Color colour;
};

Paint Solid(const platform::Color& colour);
// Colours blend between stops (sorted by offset) along the line from `from` to `to`, holding beyond its ends.
Paint LinearGradient(glm::vec2 from, glm::vec2 to, std::vector<GradientStop> stops);
// The same outwards from `centre`, reaching the last stop at `radius`.
Paint RadialGradient(glm::vec2 centre, float radius, std::vector<GradientStop> stops);

// The colour at `t` of sorted stops; the end stops hold beyond the ends.
platform::Color SampleStops(const std::vector<GradientStop>& stops, float t);

}  // namespace talvyn::kit
