/*
 * Finds the survivor by searching the world for a set flag, so no static pointer has to be kept.
 */
#include "core/startup/only_one.h"

#include "platform/scene/world.h"

namespace talvyn {

OnlyOne* OnlyOne::instance(platform::World& world) {
  for (OnlyOne* one : world.FindObjectsOfType<OnlyOne>(true)) {
    // Skipping an object under destruction lets a newcomer take over.
    if (one->is_instance_ && !one->object().destroying()) return one;
  }
  return nullptr;
}

void OnlyOne::Awake() {
  OnlyOne* current = instance(world());
  if (current == this) return;
  if (current) {
    world().DestroyImmediate(object());
    return;
  }
  is_instance_ = true;
  world().KeepAcrossScenes(object());
}

}  // namespace talvyn
