#pragma once
// One car known to a drag zone, from the moment it drives into the start area. The zone's two lists (cars in
// the start area, runners of the green phase) share the one entry.

#include <memory>
#include <string>

#include "platform/scene/handle.h"

namespace platform {
class Component;
class Transform;
}  // namespace platform

namespace talvyn {

class RoomPlayerCar;

struct RacingPlayer {
  int id = 0;                                // the owner's player id
  float magnitude = 0;                       // m², from the car to the zone's finish, as the places step last saw it
  platform::Handle<platform::Transform> tr;  // the car: distances run from it
  platform::Handle<platform::Component> np;  // the car's networked state
  bool local = false;                        // the local player's own car
  bool finished = false;                     // crossed the finish in this run, or the run was called off by red

  RoomPlayerCar* car() const;
  // The place shown in front of the owner's name; empty clears it.
  void SetPlace(const std::string& place) const;
};

using RacingPlayerRef = std::shared_ptr<RacingPlayer>;

}  // namespace talvyn
