#include "platform/physics/physics_component.h"

#include "platform/scene/world.h"

namespace platform {

void PhysicsComponent::Awake() {
  if (enabled()) TakePart(true);
}
void PhysicsComponent::OnEnable() { TakePart(true); }
void PhysicsComponent::OnDisable() { TakePart(false); }
// Also for one destroyed between its wake and its enabling, which never hears OnDisable.
void PhysicsComponent::OnDestroy() { TakePart(false); }

void PhysicsComponent::TakePart(bool take_part) {
  if (take_part == takingPart()) return;
  if (take_part) {
    Join(world().physics());
  } else {
    Leave(world().physics());
  }
}

}  // namespace platform
