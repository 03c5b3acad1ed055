#pragma once
// Reads what a room server needs to know of a map from the map's templates: the bonus places of its race
// ("Race/" + map + "/RaceFree", children "Places/Place0", "Place1" ...) and where its chickens ("chicken0" to
// "chicken2") and its ball start. A map without them gives an empty layout.

#include <string_view>

#include "online/room/room_state.h"

namespace platform {
class World;
}

namespace talvyn {

RoomMapLayout LoadRoomMapLayout(platform::World& world, std::string_view map);

}  // namespace talvyn
