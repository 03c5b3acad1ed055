#pragma once
// What a ray found.

#include <glm/glm.hpp>

#include <memory>

#include "platform/physics/physic_material.h"
#include "platform/scene/handle.h"

namespace platform {

class Collider;
class Rigidbody;

struct RaycastHit {
  glm::vec3 point{0};
  glm::vec3 normal{0};  // of the surface hit, unit length, facing the ray
  float distance = 0;   // from the ray's origin, m
  Handle<Collider> collider;
  Handle<Rigidbody> rigidbody;               // the body the collider belongs to; empty for a static collider
  std::shared_ptr<PhysicMaterial> material;  // the collider's surface, empty when it has none
  int triangleIndex = -1;  // for a mesh: the hit triangle's place in its triangle list; -1 for other shapes
};

}  // namespace platform
