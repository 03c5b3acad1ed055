#pragma once
// The text of a name plate: the player's race place in red before the name, when there is one; and the name,
// as the player's networked car carries it.

#include <string>

#include "online/room/room_player_links.h"
#include "online/web/room_player_objects.h"
#include "platform/scene/world.h"

namespace talvyn {

// The owner's name on the car "car_" + id, else `fallback` (the player's row, while the car is not there).
inline std::string PlateName(platform::World& world, int id, const std::string& fallback) {
  const auto* car = world.Find<RoomPlayerCar>(room_objects::Name(room_objects::kCar, id));
  return car ? car->ownerNick() : fallback;
}

inline std::string PlateText(const std::string& place, const std::string& name) {
  return place.empty() ? name : "<color=red>" + place + ". </color>" + name;
}

}  // namespace talvyn
