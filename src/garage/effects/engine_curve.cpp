/*
 * Finds each curve point's place between two breakpoints, blends their factor pairs linearly and
 * multiplies or divides the point by the result.
 */
#include "garage/effects/engine_curve.h"

#include <algorithm>
#include <optional>

namespace talvyn {

namespace {

// The factor pair at `percent`, or none outside the breakpoints.
std::optional<glm::vec2> FactorAt(std::span<const glm::vec3> breakpoints, float percent) {
  for (std::size_t j = 0; j + 1 < breakpoints.size(); ++j) {
    const glm::vec3& a = breakpoints[j];
    const glm::vec3& b = breakpoints[j + 1];
    if (a.z > percent || percent > b.z) continue;
    const float span = b.z - a.z;
    const float t = span > 0 ? std::clamp((percent - a.z) / span, 0.0f, 1.0f) : 0.0f;
    // Between (1, 1, 0) and (1.1, 1.2, 100), 50 percent gives t 0.5 and the factors (1.05, 1.1).
    return glm::vec2(a) + t * (glm::vec2(b) - glm::vec2(a));
  }
  return std::nullopt;
}

}  // namespace

void ScaleEngineCurve(std::vector<glm::vec2>& curve, std::span<const glm::vec3> breakpoints, bool install) {
  constexpr float kWholeRange = 100;  // percent
  for (glm::vec2& point : curve) {
    // Only the last pass changes the last point, so every point is measured against the same top.
    const float top = curve.back().x;
    if (top == 0) continue;
    const std::optional<glm::vec2> factor = FactorAt(breakpoints, point.x * kWholeRange / top);
    if (!factor) continue;
    if (install) {
      point *= *factor;
    } else {
      point /= *factor;
    }
  }
}

}  // namespace talvyn
