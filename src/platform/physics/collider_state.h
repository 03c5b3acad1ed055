#pragma once
// What the physics keeps for each collider.

#include <cstdint>
#include <memory>

#include "platform/physics/body_pose.h"
#include "platform/physics/shapes.h"

class btCollisionObject;

namespace platform {

class Collider;
class Physics;
class Rigidbody;

struct ColliderState {
  explicit ColliderState(Collider& owner) : owner(owner) {}
  ~ColliderState();

  bool takingPart() const { return physics != nullptr; }

  Collider& owner;
  Physics* physics = nullptr;  // while it takes part
  std::uint64_t serial = 0;    // given the first time it takes part; pairs are ordered by it
  bool queued = false;         // waits in the physics' list of colliders to sync
  bool shapeStale = true;
  physics_internal::BuiltShape shape;
  glm::vec3 builtScale{0};
  bool builtAsHull = false;
  // Where it was attached: its layer, body and role, and the collision rules it was filtered by.
  int layer = 0;
  bool attachedAsTrigger = false;
  std::uint64_t filterVersion = 0;
  Rigidbody* body = nullptr;
  BodyPose local;  // of the shape in its body's object frame
  BodyPose world;  // of the shape, for a static one
  // The engine object of a static collider or of a trigger; solid colliders of a body live in its compound.
  std::unique_ptr<btCollisionObject> object;
};

}  // namespace platform
