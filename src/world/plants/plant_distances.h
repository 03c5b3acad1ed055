#pragma once
// The two measures by which plants show their detail, and the trees' detail table: how often a tree at a
// given squared distance sways and fans its leaf cards.

#include <glm/glm.hpp>

#include <cmath>

namespace talvyn::plants {

// |dx| + |dz|: the height difference does not count.
inline float GroundDistance(glm::vec3 a, glm::vec3 b) { return std::abs(a.x - b.x) + std::abs(a.z - b.z); }
inline float SquaredDistance(glm::vec3 a, glm::vec3 b) {
  const glm::vec3 d = a - b;
  return glm::dot(d, d);
}

struct TreeDetail {
  int lod = 0;
  int leavesFrequency = 1;      // sway updates per leaf update; 0 and 1 both mean every one
  float rotationFrequency = 0;  // s between sway updates
};
TreeDetail TreeDetailAt(float squared_distance);  // m²

}  // namespace talvyn::plants
