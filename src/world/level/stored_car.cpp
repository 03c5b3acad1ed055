/*
 * Reads the chosen car's name and checks it against the game's templates.
 */
#include "world/level/stored_car.h"

#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "world/level/game_control.h"

namespace talvyn {

std::string StoredCarName(platform::World& world) {
  std::string name = world.settings().GetString("CarName", GameControl::kDefaultCar);
  if (world.resources().FindTemplate(name)) return name;
  // The stored name is left unchanged, so the warning returns on every call until another car is
  // stored.
  platform::log::Warning("the stored car \"{}\" is none the game has: \"{}\" is taken", name, GameControl::kDefaultCar);
  return GameControl::kDefaultCar;
}

}  // namespace talvyn
