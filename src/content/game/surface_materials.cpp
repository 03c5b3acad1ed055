/*
 * Registers a physics material for each ground surface under its path, working from one table of
 * friction values that pairs every path with a ready-made material.
 */
#include "content/game/surface_materials.h"

#include <memory>

#include "platform/physics/physic_material.h"
#include "platform/scene/world.h"

namespace talvyn::content {

namespace {

// In every row static friction exceeds dynamic, so a resting body holds better than a sliding one:
// on ice 0.1 against 0.05.
struct Surface {
  const char* path;
  platform::PhysicMaterial material;
};

// How bodies slide on each surface when they touch it; the wheels take their grip from the car's own table.
const Surface kSurfaces[] = {
    {kAsphalt, {.name = "asphalt", .dynamicFriction = 0.8f, .staticFriction = 1.0f}},
    {kDirt, {.name = "dirt", .dynamicFriction = 0.6f, .staticFriction = 0.9f}},
    {kGravel, {.name = "gravel", .dynamicFriction = 0.55f, .staticFriction = 0.9f}},
    {kGrass, {.name = "grass", .dynamicFriction = 0.45f, .staticFriction = 0.6f}},
    {kSand, {.name = "sand", .dynamicFriction = 0.5f, .staticFriction = 0.8f}},
    {kIce, {.name = "ice", .dynamicFriction = 0.05f, .staticFriction = 0.1f}},
};

}  // namespace

void RegisterSurfaceMaterials(platform::World& world) {
  for (const Surface& surface : kSurfaces) {
    // A path that already has a material keeps it, so repeated calls add no duplicates.
    if (world.resources().HasAsset<platform::PhysicMaterial>(surface.path)) continue;
    // The factory holds its own copy of the row's material and builds the shared object from that.
    world.resources().AddAsset<platform::PhysicMaterial>(
        surface.path, [material = surface.material] { return std::make_shared<platform::PhysicMaterial>(material); });
  }
}

}  // namespace talvyn::content
