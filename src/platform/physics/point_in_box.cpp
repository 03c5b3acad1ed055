/*
 * Takes the point into the box's own axes, where turn and scale drop out and each coordinate is
 * compared with half the size.
 */
#include "platform/physics/point_in_box.h"

#include <cmath>

#include "platform/physics/primitive_colliders.h"
#include "platform/scene/transform.h"

namespace platform {

bool PointInOABB(glm::vec3 point, const BoxCollider& box) {
  const glm::vec3 local = box.transform().InverseTransformPoint(point) - box.center();
  const glm::vec3 half = box.size() / 2.0f;
  for (int axis = 0; axis < 3; ++axis) {
    // Negated so that a NaN counts as outside.
    if (!(std::fabs(local[axis]) < half[axis])) return false;
  }
  return true;
}

}  // namespace platform
