#pragma once
// What the room server's copy of a room map is built from, registered into the copy's own world: the map's
// solid parts as its background "Backgrounds/<map>/Background", its race object "Race/<map>/RaceFree" with
// everything its games need, the physics layers and the ground's surfaces. A map without solid parts of its
// own gets no background there: its games stand on nothing.

#include <string_view>

namespace platform {
class World;
}

namespace talvyn::content {

void RegisterServerMap(platform::World& copy, std::string_view map);

}  // namespace talvyn::content
