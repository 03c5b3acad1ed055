#pragma once
// The sky that any scene can place: the template "Utility/Sky" (the sky with its sun "Sunlight", its dome
// "sky_sphere" and the horizon bowl), the presets of assets/sky.json and their pictures and cubemaps, made
// on first use.

#include "platform/scene/world.h"

namespace talvyn::content {

inline constexpr const char* kSkyTemplate = "Utility/Sky";
inline constexpr float kSkyDayLength = 1440;  // s of play for a whole day: an hour a minute, a dusk of minutes

void RegisterSky(platform::World& world);

}  // namespace talvyn::content
