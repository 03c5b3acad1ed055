#pragma once
// The networked car as a room server spawns it: the component on a car template that takes its owner's values
// from the player-creation message (user id, nick, wheel set, installed parts, LED program, paint records) into
// its synced state, so that every client receives the car already looking like its owner's.

#include "online/room/lobby_utils.h"

namespace talvyn {

class RoomCar {
 public:
  virtual ~RoomCar() = default;
  // Called on the server's copy after it is made and before it is spawned on the clients.
  virtual void TakePlayerCreation(const LobbyUtils::CreatePlayer& message) = 0;
};

}  // namespace talvyn
