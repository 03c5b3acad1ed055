#pragma once
// What the room client asks of each player's networked car, found on the object "car_" + the player's id.

#include <glm/glm.hpp>

#include <string>

namespace talvyn {

// The networked car on the root of every car in a room.
class RoomPlayerCar {
 public:
  virtual ~RoomPlayerCar() = default;
  // The owner's user id and name, as the car's synced state carries them.
  virtual int ownerId() const = 0;
  virtual std::string ownerNick() const = 0;
  // A push from the room server on the car of `idTarget`.
  virtual void TargetApplyForce(int idTarget, glm::vec3 point, glm::vec3 force) = 0;
  // A drag zone's race place in front of the owner's name; empty clears it. A car without a name plate has none.
  virtual void SetAvatarTextWithPlace(const std::string& /*place*/) {}
};

}  // namespace talvyn
