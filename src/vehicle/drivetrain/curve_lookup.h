#pragma once
// Piecewise-linear lookup over a list of (x, y) points in rising x, as the engine's torque curve and the turbo
// part's pressure curve are read.

#include <glm/glm.hpp>

#include <optional>
#include <span>

namespace talvyn {

// Whether an x that falls exactly on a point gives that point's y or nothing.
enum class AtPoints { kPointValue, kNothing };

// The curve's value at x: interpolated strictly between two neighbours, or (as `at_points` says) a point's own
// y exactly at its x. Every pair is visited and the last match wins. Empty outside the curve or with fewer
// than two points.
std::optional<float> LookUpCurve(std::span<const glm::vec2> points, float x, AtPoints at_points);

}  // namespace talvyn
