#pragma once
// Holds its object's body fixed to another body (or to the world when there is none), as they stood when the
// joint took hold. The two bodies do not collide with each other.

#include <memory>

#include "platform/physics/physics_component.h"
#include "platform/scene/handle.h"

namespace platform {

namespace physics_internal {
struct Access;
}

class Rigidbody;
struct JointState;

class FixedJoint : public PhysicsComponent {
 public:
  FixedJoint();
  ~FixedJoint() override;

  Rigidbody* connectedBody() const { return connected_.get(); }
  // Takes hold again, at the bodies' present poses.
  void SetConnectedBody(Rigidbody* body);

 private:
  friend struct physics_internal::Access;

  bool takingPart() const override;
  void Join(Physics& physics) override;
  void Leave(Physics& physics) override;

  Handle<Rigidbody> connected_;
  std::unique_ptr<JointState> state_;
};

}  // namespace platform
