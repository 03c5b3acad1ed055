// The room's players: their names from their cars, their rows in the room player list, and the registry of
// a hosted room (user id to nick, car and connection), which tells whom a leaving connection belonged to.
#include "online/room/room_player_links.h"
#include "online/room/talvyn_network_manager.h"
#include "online/room/users_list.h"
#include "online/web/room_player_objects.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn {

// An id with no car in the world gives an empty name, the same as a car whose nick is empty.
std::string TalvynNetworkManager::GetPlayerNameFromID(int id) {
  auto* car = world().Find<RoomPlayerCar>(room_objects::Name(room_objects::kCar, id));
  return car ? car->ownerNick() : std::string();
}

// Does nothing when there is no list or the id already has a row, so it can be called again for
// the same player.
void TalvynNetworkManager::AddUserToList(int id, platform::Object& usrObj) {
  UsersList* list = PlayersList();
  if (list && !list->GetUserObject(id)) list->AddUser(id, &usrObj);
}

// Leaves the entry in `players` alone. While that entry stands, AddNewPlayerToLists returns early
// and makes no new collision records for the id.
void TalvynNetworkManager::DeletePlayerFromCollisionsList(int id) {
  if (platform::Object* row = world().Find(room_objects::Name(room_objects::kRow, id))) world().Destroy(*row);
  impulse_collisions.erase(id);
  force_collisions.erase(id);
  if (UsersList* list = PlayersList()) list->DeleteUser(id);
}

void TalvynNetworkManager::AddNewPlayerToLists(platform::Object* usrObj, int id, int connectionId,
                                               const std::string& nick) {
  // The first entry of an id stands: a repeated call neither replaces its car and connection nor
  // resets its collision records.
  if (players.contains(id)) return;
  const auto now = static_cast<float>(world().time().time);
  impulse_collisions[id] = ImpulseCollisionWithOtherPlayer{glm::vec3(0), now};
  force_collisions[id] = ForceCollisionWithOtherPlayer{glm::vec3(0), glm::vec3(0), now, 0, 0};
  players[id] = PlayerInfo{nick, usrObj, connectionId};
}

void TalvynNetworkManager::UpdatePlayerConnectionId(platform::Object* usrObj, int id, int connectionId,
                                                    const std::string& nick) {
  // Enters an unknown id without collision records; a known id keeps the entry it has.
  if (!players.contains(id)) players[id] = PlayerInfo{nick, usrObj, connectionId};
}

int TalvynNetworkManager::GetConnectionCount() { return isServer() ? static_cast<int>(connections().size()) : 0; }

UsersList* TalvynNetworkManager::PlayersList() {
  // Looked up on first use, then kept until the kept one tests empty. The result is null while the
  // world has no list, so callers must check it.
  if (!usersList) usersList = world().Find<UsersList>(UsersList::kObjectName);
  return usersList.get();
}

}  // namespace talvyn
