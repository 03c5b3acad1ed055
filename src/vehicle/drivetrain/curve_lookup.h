#pragma once
// Piecewise-linear lookup over a list of (x, y) points in rising x, as the engine's torque curve and the turbo
// part's pressure curve are read.

#include <glm/glm.hpp>

#include <optional>
#include <span>

namespace talvyn {

// The curve's value at x: interpolated strictly between two neighbours, or a point's own y exactly at its x.
// Every pair is visited and the last match wins. Empty outside the curve or with fewer than two points.
std::optional<float> LookUpCurve(std::span<const glm::vec2> points, float x);

}  // namespace talvyn
