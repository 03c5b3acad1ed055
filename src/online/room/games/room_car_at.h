#pragma once
// The networked car that a collider belongs to, as the room's games see it: the car's root carries its
// networked state, and the level controller holds the local player's own car.

#include "platform/scene/handle.h"

namespace platform {
class Collider;
class Object;
class Transform;
}  // namespace platform

namespace talvyn {

class RoomPlayerCar;

struct RoomCarAt {
  RoomPlayerCar* car = nullptr;  // null: the collider is no player's car
  platform::Object* root = nullptr;
  bool local = false;  // the local player's own car
};

RoomCarAt CarOfCollider(const platform::Collider& collider);
// Whether `root` is the car that the scene's level controller drives.
bool IsLocalPlayersCar(const platform::Object& root);

}  // namespace talvyn
