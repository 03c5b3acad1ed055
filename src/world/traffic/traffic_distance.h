#pragma once
// The traffic's measure of distance in the ground plane: |dx| + |dz|, the height ignored. Cheaper than the
// straight line and never shorter than it.

#include <glm/glm.hpp>

#include <cmath>

namespace talvyn {

inline constexpr float kNoDistance = 1e9f;  // m, to a player car that is not there

inline float GroundDistance(glm::vec3 a, glm::vec3 b) { return std::abs(a.x - b.x) + std::abs(a.z - b.z); }

}  // namespace talvyn
