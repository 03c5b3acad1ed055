#pragma once
// Two scenes for looking at the plants: "plants", every one of the 36 in a row on a lawn, and "forest", a
// road of a kilometre through forest and meadow, seen from a car's height, for pictures and measuring.

#include "platform/scene/world.h"

namespace talvyn::content {

inline constexpr const char* kPlantsSceneName = "plants";
inline constexpr const char* kForestSceneName = "forest";

void BuildPlantsScene(platform::World& world);
void BuildForestScene(platform::World& world);

}  // namespace talvyn::content
