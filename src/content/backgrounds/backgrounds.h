#pragma once
// The garage's backgrounds, "Backgrounds/<name>/Background" for each name of T4::backgrounds, with the
// reflection cubemaps that car paint takes in front of them ("Cubemaps/<name>", and "Cubemaps/sochi_low"
// for the matte styles), the driving scenes' reflections, and the scene "backgrounds" that shows one with a
// car, for looking at them.

#include <string>
#include <string_view>

namespace platform {
class World;
}

namespace talvyn::content {

inline constexpr const char* kBackgroundsSceneName = "backgrounds";
// The stored int that picks the background the scene "backgrounds" shows: its place in T4::backgrounds.
inline constexpr const char* kShownBackgroundKey = "ShownBackground";
inline constexpr const char* kShownBackgroundNameKey = "ShownBackgroundName";

std::string BackgroundTemplatePath(std::string_view name);

void RegisterBackgrounds(platform::World& world);

}  // namespace talvyn::content
