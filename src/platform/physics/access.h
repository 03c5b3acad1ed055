/*
 * Lets the physics code reach the state inside colliders, bodies and joints through a single
 * struct that the components can befriend. A const component still yields mutable state, because
 * constness stops at the pointer that holds it.
 */
#pragma once
// The physics' own way into the state its components keep.

#include "platform/physics/body_state.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_state.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/joint_state.h"
#include "platform/physics/rigidbody.h"

namespace platform::physics_internal {

struct Access {
  // Collider makes its state in its constructor, so there is one to dereference here.
  static ColliderState& Of(const Collider& collider) { return *collider.state_; }
  static BodyState& Of(const Rigidbody& body) { return *body.state_; }
  static JointState& Of(const FixedJoint& joint) { return *joint.state_; }
  static const Handle<Rigidbody>& ConnectionOf(const FixedJoint& joint) { return joint.connected_; }
};

inline ColliderState& StateOf(const Collider& collider) { return Access::Of(collider); }
inline BodyState& StateOf(const Rigidbody& body) { return Access::Of(body); }
inline JointState& StateOf(const FixedJoint& joint) { return Access::Of(joint); }

}  // namespace platform::physics_internal
