/*
 * Lays the wire once per request, by centring, turning and scaling its model between two
 * attachment points.
 */
#include "world/effects/wire.h"

#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace talvyn {

void Provod::Update() {
  if (!set) return;
  // Cleared before laying, so a failed attempt is not repeated every frame.
  set = false;
  Lay();
}

bool Provod::Lay() {
  if (!tower1 || !tower2) return false;
  const platform::Transform* start = tower1->Find(UseInOut ? place + "_out" : place);
  const platform::Transform* end = tower2->Find(UseInOut ? place + "_in" : place);
  if (!start || !end) return false;
  const glm::vec3 a = start->position(), b = end->position();
  transform().SetPosition((a + b) / 2.f);
  transform().LookAt(b);
  // Towers 50 apart with length 100 give 0.5, thickness included.
  transform().SetLocalScale(glm::vec3(glm::distance(a, b) / length));
  return true;
}

}  // namespace talvyn
