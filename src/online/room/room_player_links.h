#pragma once
// What the room client asks of each player's networked car, of the room player list and of the name plates.
// Each is found on the object named with the player's id, on "UsersList", or among all objects.

#include <glm/glm.hpp>

#include <string>

namespace platform {
class Object;
}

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
};

// The room player list on "UsersList": one row "roomplayer_" + id per player.
class RoomPlayerList {
 public:
  virtual ~RoomPlayerList() = default;
  virtual void AddUser(int id, platform::Object& userObj) = 0;
  virtual void DeleteUser(int id) = 0;
  // The car recorded for the id, or null (also once that car is gone).
  virtual platform::Object* GetUserObject(int id) = 0;
  virtual void Clear() = 0;
};

// A name plate over another player's car ("avatar3d_" or "avatar_" + id), 3D or on the canvas.
class RoomNamePlate {
 public:
  virtual ~RoomNamePlate() = default;
};

}  // namespace talvyn
