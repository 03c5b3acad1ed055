#pragma once
// The level's side of the scene's sky on "Sky": its time of day, which an exit hands on to the next scene.

#include <optional>

namespace platform {
class World;
}

namespace talvyn {

// The sky's time of day in hours, or nothing when the scene has no sky.
std::optional<float> SceneDayTime(platform::World& world);

}  // namespace talvyn
