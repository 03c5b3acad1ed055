#pragma once
// An axis-aligned box, for culling and for the game's size checks.
#include <glm/glm.hpp>

namespace platform {

struct Bounds {
  glm::vec3 center{0};
  glm::vec3 extents{0};  // half the size

  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
  glm::vec3 size() const { return extents * 2.f; }
  static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
  // The box around this one after `transform` (which may rotate and scale).
  Bounds Transformed(const glm::mat4& transform) const;
};

}  // namespace platform
