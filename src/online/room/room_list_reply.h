#pragma once
// The web backend's room list reply: records separated by "&&&", nine fields each separated by "|||": id,
// address, port, room name, players, max players, map index, password, version.

#include <string_view>
#include <vector>

#include "online/room/lobby_utils.h"

namespace talvyn {

// The rooms in the reply's order. A record with fewer than nine fields, a number field that is not a whole
// number, a port outside 1..65535 or an id already read is skipped: one bad record costs only itself.
std::vector<LobbyUtils::RoomInfo> ParseRoomList(std::string_view reply);

}  // namespace talvyn
