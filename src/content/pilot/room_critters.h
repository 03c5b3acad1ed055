#pragma once
// What `state` shows of a room map's animals and ball: where each chicken stands and which way it faces, where
// the ball's body and its visible ball are, and where the catch sounds are playing.

#include <nlohmann/json_fwd.hpp>

namespace platform {
class World;
}

namespace talvyn::pilot {

// `chickens`: one entry per chicken, by its id, with `position` and `heading` (degrees about the vertical);
// `ball` and `ball_shown`: the ball's body and its visible ball, null without them; `sounds`: the position of
// each catch sound now playing.
nlohmann::json RoomCritters(platform::World& world);

}  // namespace talvyn::pilot
