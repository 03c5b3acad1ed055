#pragma once
// Everything the game loads by path: its scenes, object templates and assets, registered into a world.

namespace platform {
class World;
}

namespace talvyn::content {

// The scene that a starting game opens.
inline constexpr const char* kFirstScene = "start";

void RegisterGame(platform::World& world);

}  // namespace talvyn::content
