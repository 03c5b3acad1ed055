#pragma once
// A room player's 2D or 3D name plate as a user row keeps it in step: the plates themselves belong to the room's
// player list, higher up, and implement this.

#include <memory>

namespace platform {
class Texture;
}

namespace talvyn {

class UserRecord;

class UserPlate {
 public:
  virtual ~UserPlate() = default;
  // Takes the row's name, status and picture afresh.
  virtual void UpdateAvatar(const UserRecord& row) = 0;
  // The avatar picture that the row has just downloaded.
  virtual void SetPicture(std::shared_ptr<platform::Texture> picture) = 0;
};

}  // namespace talvyn
