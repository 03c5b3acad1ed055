/*
 * Keeps a fixed joint's state and passes its frames to the engine. Joining, leaving and changes of
 * the connected body go through Physics, which queues the joint.
 */
#include "platform/physics/fixed_joint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/access.h"
#include "platform/physics/bullet_math.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"

namespace platform {

// Defined here, where the constraint's full type is known, as its unique_ptr needs that to delete
// it.
JointState::~JointState() = default;

namespace physics_internal {

void UpdateEngineFrames(JointState& joint) {
  auto* fixed = static_cast<btFixedConstraint*>(joint.constraint.get());
  if (!fixed) return;
  // From a body's object frame to the frame at its centre of mass that the engine uses.
  auto from_center = [](const Rigidbody* body, const BodyPose& frame) {
    if (!body) return frame;
    BodyPose moved = frame;
    // Only the origin shifts: with the centre at (0, 1, 0), a frame at (0, 3, 0) becomes (0, 2,
    // 0).
    moved.position -= StateOf(*body).center;
    return moved;
  };
  fixed->setFrames(ToBullet(from_center(joint.bodyA, joint.frameA)), ToBullet(from_center(joint.bodyB, joint.frameB)));
}

}  // namespace physics_internal

FixedJoint::FixedJoint() : state_(std::make_unique<JointState>(*this)) {}

FixedJoint::~FixedJoint() = default;

void FixedJoint::SetConnectedBody(Rigidbody* body) {
  connected_ = body;
  state_->framesSet = false;
  // Outside the physics there is no queue to join; the cleared flag stays.
  if (state_->takingPart()) state_->physics->Queue(*this);
}

bool FixedJoint::takingPart() const { return state_->takingPart(); }
void FixedJoint::Join(Physics& physics) { physics.Join(*this); }
void FixedJoint::Leave(Physics& physics) { physics.Leave(*this); }

}  // namespace platform
