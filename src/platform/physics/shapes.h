#pragma once
// A collider's shape as the engine uses it: sized for its object's scale, with what rays and mass need.

#include <memory>
#include <optional>

#include "platform/physics/collider_shape.h"
#include "platform/physics/mass_properties.h"
#include "platform/physics/ray_tests.h"

class btCollisionShape;

namespace platform {
class Collider;
}

namespace platform::physics_internal {

struct TriangleMesh;

struct BuiltShape {
  BuiltShape();
  ~BuiltShape();
  BuiltShape(BuiltShape&&) noexcept;
  BuiltShape& operator=(BuiltShape&&) noexcept;

  // What takes part in contacts; its user pointer is the collider.
  btCollisionShape* collision() const;

  ShapeDesc::Kind kind = ShapeDesc::Kind::kBox;
  // Sizes in world units. The shape's frame has its origin at the collider's centre, axes along its object's.
  glm::vec3 halfExtents{0};
  float radius = 0;
  float halfSegment = 0;                        // capsule
  int axis = 1;                                 // capsule
  MassPiece mass;                               // in the shape's frame
  std::unique_ptr<btCollisionShape> primitive;  // box, sphere, capsule, hull or nothing
  std::unique_ptr<TriangleMesh> mesh;           // a mesh's triangles, also what rays test
};

// `scale`: the object's scale in the world. `hull`: a mesh takes part as its convex hull.
BuiltShape BuildShape(const ShapeDesc& desc, glm::vec3 scale, bool hull, Collider& owner);

// A ray in the shape's frame, `direction` of unit length.
std::optional<LocalHit> RayTest(const BuiltShape& shape, glm::vec3 origin, glm::vec3 direction, float max_distance);

}  // namespace platform::physics_internal
