#pragma once
// The base of the colliders: a shape on an object that takes part in collisions, or a trigger volume that
// only reports what enters it. A collider belongs to the nearest enabled Rigidbody on its object or above it;
// without one it is static. Disabled colliders and those of inactive objects take no part.

#include <memory>

#include "platform/physics/collider_shape.h"
#include "platform/physics/collision.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/physics_component.h"

namespace platform {

namespace physics_internal {
struct Access;
}

class Rigidbody;
struct ColliderState;

class Collider : public PhysicsComponent {
 public:
  ~Collider() override;

  bool isTrigger() const { return is_trigger_; }
  void SetIsTrigger(bool trigger);
  const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) { material_ = std::move(material); }
  // The body this collider belongs to; null while it is static or takes no part.
  Rigidbody* attachedRigidbody() const;
  // What its type's setters describe.
  const ShapeDesc& shape() const { return shape_; }

 protected:
  explicit Collider(ShapeDesc shape);

  template <class T>
  void SetShapeField(T ShapeDesc::*field, T value) {
    if (shape_.*field == value) return;
    shape_.*field = std::move(value);
    ShapeChanged();
  }

 private:
  friend struct physics_internal::Access;

  bool takingPart() const override;
  void Join(Physics& physics) override;
  void Leave(Physics& physics) override;
  void ShapeChanged();

  bool is_trigger_ = false;
  std::shared_ptr<PhysicMaterial> material_;
  ShapeDesc shape_;
  std::unique_ptr<ColliderState> state_;
};

}  // namespace platform
