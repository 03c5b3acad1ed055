#pragma once
// What `state` shows of a room map's gates: each lock by its gate's name ("Gate1") with its step, the caption of
// its handle and the handle's status, and how the lock's doors stand.

#include <nlohmann/json_fwd.hpp>

namespace platform {
class World;
}

namespace talvyn::pilot {

// {"Gate1": {"id", "step", "caption", "handle" (shHidden, shVisible, shActive or null), "doors": ["dsClosed", ...],
// "open": true while every door stands open}, ...}
nlohmann::json GatesState(platform::World& world);

}  // namespace talvyn::pilot
