/*
 * Looks the car up anew on each call and keeps no pointer, so the answer follows scene changes.
 */
#include "content/pilot/player_car.h"

#include "platform/scene/world.h"
#include "vehicle/controller/axis_car_controller.h"
#include "world/level/player_car_source.h"

namespace talvyn::pilot {

AxisCarController* PlayerCarController(platform::World& world) {
  if (const auto* level = world.Find<PlayerCarSource>("GameControl")) {
    if (platform::Object* car = level->PlayerCar()) {
      if (auto* controller = car->GetComponent<AxisCarController>()) return controller;
    }
  }
  // Also reached when the level has no car yet or its car lacks this controller.
  for (AxisCarController* car : world.FindObjectsOfType<AxisCarController>()) {
    if (!car->netshadow) return car;
  }
  return nullptr;
}

}  // namespace talvyn::pilot
