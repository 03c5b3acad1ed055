/*
 * Climbs from a collider to its root object, so each part of a car leads to the same
 * RoomPlayerCar; a root without one gives the empty result.
 */
#include "online/room/games/room_car_at.h"

#include "online/room/room_player_links.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "world/level/game_control.h"

namespace talvyn {

RoomCarAt CarOfCollider(const platform::Collider& collider) {
  platform::Object& root = collider.object().transform().root().object();
  auto* car = root.GetComponent<RoomPlayerCar>();
  if (!car) return {};
  return {car, &root, IsLocalPlayersCar(root)};
}

bool IsLocalPlayersCar(const platform::Object& root) {
  const auto* level = root.world().Find<GameControl>(GameControl::kObjectName);
  // Compares addresses; without a level controller no car counts as local.
  return level && level->car.get() == &root;
}

}  // namespace talvyn
