#pragma once
// The "hud" test scene: a level on flat ground with a straight road, where the level controller puts the
// stored car (the Uaz unless one is stored) and binds the touch HUD to it.

namespace platform {
class World;
}

namespace talvyn::content {

inline constexpr const char* kHudSceneName = "hud";
void BuildHudScene(platform::World& world);

}  // namespace talvyn::content
