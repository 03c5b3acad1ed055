#pragma once
// What the physics keeps for each rigid body.

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/body_pose.h"
#include "platform/physics/layers.h"
#include "platform/physics/rigidbody.h"

class btCollisionShape;
class btCompoundShape;
class btRigidBody;

namespace platform::physics_internal {
struct Engine;
}

namespace platform {

class Collider;
class FixedJoint;
class Physics;

struct BodyState {
  explicit BodyState(Rigidbody& owner);
  ~BodyState();

  bool takingPart() const { return physics != nullptr; }
  // The engine moves the frame at the centre of mass; the object's frame is `center` away from it.
  BodyPose CenterFrame(const BodyPose& object_pose) const;
  BodyPose ObjectPose() const;

  // Puts the body at the object's pose, keeping its velocity.
  void Teleport(physics_internal::Engine& engine, const BodyPose& object_pose);
  // Triggers on the body follow it.
  void MoveTriggers(physics_internal::Engine& engine);
  // Moves the centre of mass, leaving the object where it is and every point of it moving as it did.
  void ShiftCenter(physics_internal::Engine& engine, glm::vec3 new_center);
  // Puts the compound's parts where the solid colliders now sit.
  void PlaceParts(physics_internal::Engine& engine);
  // Contacts remember points in the body's frame; after its parts or centre moved they are dropped.
  void ForgetContacts(physics_internal::Engine& engine);
  // Centre of mass and inertia from the solid colliders, unless set, for the present mass.
  void UpdateMass(physics_internal::Engine& engine);
  // Mass and flags for a dynamic or a kinematic body; gravity.
  void UpdateMotion();
  void UpdateGravity(glm::vec3 gravity);

  Rigidbody& owner;
  Physics* physics = nullptr;  // while it takes part
  bool queued = false;         // waits in the physics' list of bodies to rebuild
  bool partsChanged = true;    // solids came or went, or its kind changed: it must go back into the world
  bool inWorld = false;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btCollisionShape> placeholder;  // stands in the compound while no solid collider does
  std::unique_ptr<btRigidBody> body;
  std::vector<Collider*> solids;    // in the compound, by serial
  std::vector<Collider*> triggers;  // following the body, by serial
  std::vector<FixedJoint*> joints;  // that hold this body
  LayerMask layers = 0;             // of the solid colliders
  int depth = 0;                    // of its object in the hierarchy; poses are written parents first

  float mass = 1;             // kg
  float drag = 0;             // 1/s
  float angularDrag = 0.05f;  // 1/s
  bool useGravity = true;
  bool kinematic = false;
  RigidbodyInterpolation interpolation = RigidbodyInterpolation::kNone;
  std::optional<glm::vec3> setCenter;
  std::optional<glm::vec3> setInertia;
  glm::vec3 center{0};      // centre of mass in use, object axes
  glm::vec3 inertia{0.1f};  // in use

  glm::vec3 force{0};   // acting through the next step, N
  glm::vec3 torque{0};  // N·m
  // At the start of the sub-step, for the relative velocity of new contacts.
  glm::vec3 startVelocity{0};
  glm::vec3 startAngularVelocity{0};
  glm::vec3 startCenter{0};
  // A kinematic body's move over the step, from its transform.
  BodyPose moveFrom;
  BodyPose moveTo;
  // Before and after the last step, for drawing in between.
  BodyPose previous;
  BodyPose current;
};

}  // namespace platform
