#pragma once
// Colliders of simple shapes. Centres and sizes are in the object's own axes and grow with its scale.

#include "platform/physics/collider.h"

namespace platform {

class BoxCollider : public Collider {
 public:
  BoxCollider() : Collider({.kind = ShapeDesc::Kind::kBox}) {}

  glm::vec3 center() const { return shape().center; }
  void SetCenter(glm::vec3 center) { SetShapeField(&ShapeDesc::center, center); }
  glm::vec3 size() const { return shape().size; }  // whole edge lengths, m
  void SetSize(glm::vec3 size) { SetShapeField(&ShapeDesc::size, size); }
};

class SphereCollider : public Collider {
 public:
  SphereCollider() : Collider({.kind = ShapeDesc::Kind::kSphere}) {}

  glm::vec3 center() const { return shape().center; }
  void SetCenter(glm::vec3 center) { SetShapeField(&ShapeDesc::center, center); }
  float radius() const { return shape().radius; }  // m
  void SetRadius(float radius) { SetShapeField(&ShapeDesc::radius, radius); }
};

class CapsuleCollider : public Collider {
 public:
  CapsuleCollider() : Collider({.kind = ShapeDesc::Kind::kCapsule}) {}

  glm::vec3 center() const { return shape().center; }
  void SetCenter(glm::vec3 center) { SetShapeField(&ShapeDesc::center, center); }
  float radius() const { return shape().radius; }  // m
  void SetRadius(float radius) { SetShapeField(&ShapeDesc::radius, radius); }
  float height() const { return shape().height; }  // whole length, caps included, m
  void SetHeight(float height) { SetShapeField(&ShapeDesc::height, height); }
  int direction() const { return shape().direction; }  // 0 x, 1 y, 2 z
  void SetDirection(int axis) { SetShapeField(&ShapeDesc::direction, axis); }
};

}  // namespace platform
