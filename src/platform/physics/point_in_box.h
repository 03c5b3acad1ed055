#pragma once
// Whether a point lies inside a box collider, however the box's object is turned and scaled. A point on a
// face counts as outside.

#include <glm/glm.hpp>

namespace platform {

class BoxCollider;

bool PointInOABB(glm::vec3 point, const BoxCollider& box);

}  // namespace platform
