#pragma once
// What the physics keeps for each joint.

#include <memory>

#include "platform/physics/body_pose.h"

class btTypedConstraint;

namespace platform {

class FixedJoint;
class Physics;
class Rigidbody;

struct JointState {
  explicit JointState(FixedJoint& owner) : owner(owner) {}
  ~JointState();

  bool takingPart() const { return physics != nullptr; }

  FixedJoint& owner;
  Physics* physics = nullptr;  // while it takes part
  bool queued = false;
  std::unique_ptr<btTypedConstraint> constraint;  // while both bodies take part
  Rigidbody* bodyA = nullptr;                     // its own object's body
  Rigidbody* bodyB = nullptr;                     // the connected body, null for the world
  // Where the joint holds, in each body's object frame (b: in the world when there is no body b).
  bool framesSet = false;
  BodyPose frameA;
  BodyPose frameB;
};

namespace physics_internal {
// Hands the frames to the engine, measured from each body's centre of mass.
void UpdateEngineFrames(JointState& joint);
}  // namespace physics_internal

}  // namespace platform
