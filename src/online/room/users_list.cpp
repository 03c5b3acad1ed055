/*
 * Keeps two maps by player id, one of row records and one of cars, beside the rows under the grid.
 * AddUser builds a row and starts its load, DeleteUser and Clear take away rows and entries
 * together, and GetUserObject answers from the car map alone.
 */
#include "online/room/users_list.h"

#include "online/web/room_player_objects.h"
#include "online/web/user_record.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/layout/layout_pass.h"

namespace talvyn {

void UsersList::CheckRoomPlayersGrid() {
  if (!PlayersList) PlayersList = world().Find(kGridName);
}

void UsersList::AddUser(int id, platform::Object* userObj) {
  CheckRoomPlayersGrid();
  if (!PlayersList) return;
  // The old row goes at once, before its successor takes the same name, so that a search by name
  // cannot find the outdated one.
  if (const auto earlier = users.find(id); earlier != users.end() && earlier->second) {
    world().DestroyImmediate(earlier->second->object());
  }
  platform::Object* row = world().Instantiate(recordPrefab, &PlayersList->transform());
  if (!row) return;
  row->SetName(room_objects::Name(room_objects::kRow, id));
  row->SetActive(true);
  auto* record = row->GetComponent<UserRecord>();
  if (record) {
    record->InvokeLoadRecord(id);
    record->RoomProgress = 0;
  }
  users[id] = record;
  userObjs[id] = userObj;
  platform::RunLayout(*PlayersList);
  CheckRoomPlayersGrid();
}

void UsersList::DeleteUser(int id) {
  if (PlayersList) {
    platform::Transform& grid = PlayersList->transform();
    // Counting down keeps the remaining indexes right even if a destroyed row leaves the grid at
    // once.
    for (int i = grid.childCount() - 1; i >= 0; --i) {
      platform::Object& row = grid.child(i).object();
      if (const auto* record = row.GetComponent<UserRecord>(); record && record->userid == id) world().Destroy(row);
    }
  }
  users.erase(id);
  userObjs.erase(id);
}

platform::Object* UsersList::GetUserObject(int id) {
  const auto found = userObjs.find(id);
  return found == userObjs.end() ? nullptr : found->second.get();
}

void UsersList::Clear() {
  if (PlayersList) {
    platform::Transform& grid = PlayersList->transform();
    for (int i = grid.childCount() - 1; i >= 0; --i) world().Destroy(grid.child(i).object());
  }
  users.clear();
  userObjs.clear();
}

}  // namespace talvyn
