#pragma once
// What `state` shows of a room map's gates: each lock by its gate's name ("Gate1") with its step, the caption of
// its handle and the handle's status, and how the lock's doors stand; and the handle that `tap-handle` taps.

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn::pilot {

// {"Gate1": {"id", "step", "caption", "handle" (shHidden, shVisible, shActive or null), "doors": ["dsClosed", ...],
// "open": true while every door stands open}, ...}
nlohmann::json GatesState(platform::World& world);

// The on-screen handle of the lock of gate `gate`; null when the map has no such lock or it has no handle.
platform::Object* LockHandle(platform::World& world, std::string_view gate);

}  // namespace talvyn::pilot
