/*
 * Boxes a transformed box by moving its centre and adding up each axis's absolute reach, so
 * rotated corners stay inside.
 */
#include "platform/render/bounds.h"

#include <cmath>

namespace platform {

Bounds Bounds::Transformed(const glm::mat4& transform) const {
  glm::vec3 center_out = glm::vec3(transform * glm::vec4(center, 1));
  glm::vec3 extents_out{0};
  for (int column = 0; column < 3; ++column) {
    extents_out += glm::abs(glm::vec3(transform[column])) * extents[column];
  }
  return {center_out, extents_out};
}

}  // namespace platform
