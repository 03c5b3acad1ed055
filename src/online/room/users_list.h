#pragma once
// The room's player list, on the scene object "UsersList": one user row "roomplayer_" + id per player under
// the grid "RoomPlayersGrid", and each player's car. The rows load their user by id; the name plates take
// their picture and status from them.

#include <map>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Object;
}

namespace talvyn {

class UserRecord;

class UsersList : public platform::Component {
 public:
  static constexpr const char* kObjectName = "UsersList";
  static constexpr const char* kGridName = "RoomPlayersGrid";

  void CheckRoomPlayersGrid();
  // A second call for an id replaces the first's row and car.
  void AddUser(int id, platform::Object* userObj);
  void DeleteUser(int id);
  platform::Object* GetUserObject(int id);
  void Clear();

  std::map<int, platform::Handle<UserRecord>> users;
  std::map<int, platform::Handle<platform::Object>> userObjs;
  std::string recordPrefab;                 // the row template
  platform::Object* PlayersList = nullptr;  // the rows' parent
};

}  // namespace talvyn
