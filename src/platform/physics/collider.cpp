/*
 * Records changes to a collider's shape and trigger flag and queues the collider with Physics
 * while it takes part, leaving the rebuilding to Physics.
 */
#include "platform/physics/collider.h"

#include <btBulletDynamicsCommon.h>

#include "platform/physics/access.h"
#include "platform/physics/physics.h"
#include "platform/scene/world.h"

namespace platform {

ColliderState::~ColliderState() = default;

Collider::Collider(ShapeDesc shape) : shape_(std::move(shape)), state_(std::make_unique<ColliderState>(*this)) {}

Collider::~Collider() = default;

void Collider::SetIsTrigger(bool trigger) {
  // Setting the same value again queues nothing.
  if (trigger == is_trigger_) return;
  is_trigger_ = trigger;
  if (state_->takingPart()) state_->physics->Queue(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  if (!state_->takingPart()) return nullptr;
  state_->physics->SyncTransforms();
  return state_->body;
}

bool Collider::takingPart() const { return state_->takingPart(); }
void Collider::Join(Physics& physics) { physics.Join(*this); }
void Collider::Leave(Physics& physics) { physics.Leave(*this); }

void Collider::ShapeChanged() {
  // Marked even while the collider takes no part, so a change made then is still on record when it
  // joins.
  state_->shapeStale = true;
  if (state_->takingPart()) state_->physics->Queue(*this);
}

}  // namespace platform
