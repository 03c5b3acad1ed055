/*
 * Turns a matrix into six clip planes and refuses a box only when it lies wholly behind one, so a
 * box just outside a corner may pass.
 */
#include "platform/render/frustum.h"

#include "platform/render/bounds.h"

namespace platform {

Frustum::Frustum(const glm::mat4& m) {
  // glm indexes columns; transposed, t[i] is row i, and -w <= x becomes t[3] + t[0].
  glm::mat4 t = glm::transpose(m);
  planes_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
}

bool Frustum::Intersects(const Bounds& bounds) const {
  for (const glm::vec4& plane : planes_) {
    glm::vec3 normal(plane);
    float reach = glm::dot(glm::abs(normal), bounds.extents);
    if (glm::dot(normal, bounds.center) + plane.w + reach < 0) return false;
  }
  return true;
}

}  // namespace platform
