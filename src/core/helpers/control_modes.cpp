/*
 * Sorts touch controls into driving and on-foot ones, and recognises menu scenes by the objects
 * they hold.
 */
#include "core/game/game_scope.h"
#include "core/helpers/menu_dispatcher.h"
#include "core/helpers/t4c.h"
#include "platform/scene/world.h"

namespace talvyn {

T4C::ceTypeToControl T4C::ControlElementIsFor(ceType kind, ceTypeToControl active) {
  switch (kind) {
    // Camera and chat serve both modes, so they report whichever is active and always match it. A
    // kind not named here counts as a car control.
    case ceType::ceCamera:
    case ceType::ceChat:
      return active;
    case ceType::ceCarEnter:
    case ceType::ceManControl:
      return ceTypeToControl::cttMan;
    default:
      return ceTypeToControl::cttCar;
  }
}

bool T4C::IsGarageOrFactoryNow() {
  const platform::World& world = GameScope::World();
  return world.Find<MenuDispatcher>("garage") != nullptr || world.Find<MenuDispatcher>("factory") != nullptr ||
         world.Find<MenuDispatcher>("Drift") != nullptr;
}

}  // namespace talvyn
