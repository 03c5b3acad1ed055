/*
 * Climbs from an object to the root and refuses interaction at the first enabled group that turns
 * it off; disabled groups are ignored.
 */
#include "platform/ui/graphics/canvas_group.h"

#include "platform/scene/object.h"

namespace platform {

bool GroupsAllowInteraction(const Object& object) {
  for (const Transform* at = &object.transform(); at; at = at->parent()) {
    const auto* group = at->object().GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) return false;
  }
  return true;
}

}  // namespace platform
