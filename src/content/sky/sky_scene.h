#pragma once
// The scene "sky": the showcase's road, forest and car under the game's sky, for looking at the sky at every
// hour. The stored time of day sets the hour; the arrow keys turn the view round the car and tilt it up.

#include "platform/scene/world.h"

namespace talvyn::content {

inline constexpr const char* kSkySceneName = "sky";

void BuildSkyScene(platform::World& world);

}  // namespace talvyn::content
