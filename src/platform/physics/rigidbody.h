#pragma once
// A rigid body. Its shape is every collider on its object and below it (colliders under another Rigidbody
// belong to that one). After each step the body's pose is written to its object's transform; setting the
// transform moves the body. Centre of mass and inertia come from the colliders until they are set.

#include <memory>

#include "platform/physics/body_pose.h"
#include "platform/physics/physics_component.h"

namespace platform {

namespace physics_internal {
struct Access;
}

struct BodyState;

// How a force counts: a force or an acceleration acts through the next step; an impulse or a velocity change
// acts at once. The acceleration and the velocity change ignore the mass.
enum class ForceMode { kForce, kAcceleration, kImpulse, kVelocityChange };

enum class RigidbodyInterpolation { kNone, kInterpolate };

class Rigidbody : public PhysicsComponent {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass() const;  // kg
  void SetMass(float mass);
  // Slowing in 1/s: each step the speed is divided by 1 + step × drag.
  float drag() const;
  void SetDrag(float drag);
  float angularDrag() const;
  void SetAngularDrag(float drag);
  bool useGravity() const;
  void SetUseGravity(bool use);
  // A kinematic body is moved only through its transform; it pushes dynamic bodies out of its way.
  bool isKinematic() const;
  void SetIsKinematic(bool kinematic);

  // In the object's own axes, m. Setting it keeps the object where it is and the body moving as it was.
  glm::vec3 centerOfMass() const;
  void SetCenterOfMass(glm::vec3 center);
  void ResetCenterOfMass();  // back to the one the colliders give
  glm::vec3 worldCenterOfMass() const;
  // The diagonal of the inertia tensor about the centre of mass, in the object's axes, kg·m².
  glm::vec3 inertiaTensor() const;
  void SetInertiaTensor(glm::vec3 inertia);
  void ResetInertiaTensor();

  glm::vec3 velocity() const;  // m/s
  void SetVelocity(glm::vec3 velocity);
  glm::vec3 angularVelocity() const;  // rad/s, world axes
  void SetAngularVelocity(glm::vec3 velocity);
  glm::vec3 GetPointVelocity(glm::vec3 world_point) const;

  // At the centre of mass, in world or in the object's axes.
  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::kForce);
  void AddRelativeForce(glm::vec3 force, ForceMode mode = ForceMode::kForce);
  // At a world point: also turns the body.
  void AddForceAtPosition(glm::vec3 force, glm::vec3 position, ForceMode mode = ForceMode::kForce);
  void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::kForce);
  void AddRelativeTorque(glm::vec3 torque, ForceMode mode = ForceMode::kForce);

  // A body at rest for a while sleeps and costs nothing; forces, velocity changes and moves wake it.
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  // For drawing between steps: the pose at `blend` (0 the step before, 1 the last step) of the way from the
  // pose before the last step to the pose after it. Without interpolation, the pose after it.
  RigidbodyInterpolation interpolation() const;
  void SetInterpolation(RigidbodyInterpolation interpolation);
  BodyPose InterpolatedPose(float blend) const;

 private:
  friend struct physics_internal::Access;

  bool takingPart() const override;
  void Join(Physics& physics) override;
  void Leave(Physics& physics) override;
  BodyState& Synced() const;
  void ApplyForce(glm::vec3 force, glm::vec3 arm, ForceMode mode);  // arm: from the centre of mass

  std::unique_ptr<BodyState> state_;
};

}  // namespace platform
