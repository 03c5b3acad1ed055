#pragma once
// The 36 plant templates, "Plants/" + each name of T4C::plants, with their meshes and cut-out materials made
// on first use and shared by every copy.

#include "platform/scene/world.h"

namespace talvyn::content {

inline constexpr const char* kPlantsFolder = "Plants/";

void RegisterPlants(platform::World& world);

}  // namespace talvyn::content
