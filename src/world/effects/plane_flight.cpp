/*
 * The trigger makes a plane from the template, hands it both end points and calls Validate, which
 * places it and lets Update fly it. Update does nothing until then, and on arrival it clears the
 * flag and destroys the plane.
 */
#include "world/effects/plane_flight.h"

#include <glm/gtx/norm.hpp>

#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn {

void KorPlane::Validate() {
  if (valid || !from || !to) return;
  transform().SetPosition(from->position());
  transform().LookAt(to->position());
  platform::log::Info("plane started");
  valid = true;
}

void KorPlane::Update() {
  if (!valid) return;
  if (!to) {
    world().Destroy(object());
    return;
  }
  // Aimed anew each frame, so the plane follows a target that moves.
  transform().LookAt(to->position());
  transform().Translate({0, 0, kSpeed * world().time().deltaTime});
  if (glm::distance2(transform().position(), to->position()) < kArrivalSquared) {
    platform::log::Info("plane destroyed");
    valid = false;
    world().Destroy(object());
  }
}

void PlaneTrigger::OnTriggerEnter(platform::Collider&) {
  if (validated || !from) return;
  platform::Object* copy = world().Instantiate(plane, from->position(), glm::quat(1, 0, 0, 0));
  // Nothing is marked as done yet, so a later entry tries again.
  if (!copy) return;
  if (auto* flight = copy->GetComponent<KorPlane>()) {
    flight->from = from;
    flight->to = to;
    flight->Validate();
  }
  validated = true;
}

}  // namespace talvyn
