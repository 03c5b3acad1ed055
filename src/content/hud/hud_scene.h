#pragma once
// The "hud" test scene: flat ground with a road, a small box car and the touch HUD, driven by a stand-in
// for the level controller until the driving levels place the HUD themselves.

namespace platform {
class World;
}

namespace talvyn::content {

inline constexpr const char* kHudSceneName = "hud";
void BuildHudScene(platform::World& world);

}  // namespace talvyn::content
