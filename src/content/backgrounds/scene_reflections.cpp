#include "content/backgrounds/scene_reflections.h"

#include <cmath>
#include <string>

#include "content/backgrounds/background_cubes.h"
#include "content/backgrounds/outdoors.h"
#include "platform/render/texture.h"
#include "platform/scene/world.h"

namespace talvyn::content::backgrounds {
namespace {

constexpr int kHighways = 19;  // "way1" to "way19"
// The test ground, the route map, and the scenes for looking at a car by a road.
constexpr const char* kOpenScenes[] = {"polygon", "map", "showcase", "sky", "hud", "forest"};

// The tree line all round, a little higher in places.
// Dark enough to pass at night as well as by day.
constexpr Skyline kForestEdge{.low = 2, .high = 7, .colour = {0.1f, 0.15f, 0.1f, 1}, .seed = 41};

platform::Color RoadsideReflection(glm::vec3 direction) {
  const glm::vec3 d = glm::normalize(direction);
  const float elevation = std::asin(d.y) * 57.29578f;
  if (elevation < 0) return {0.17f, 0.18f, 0.16f, 1};
  float compass = std::atan2(d.x, d.z) * 57.29578f;
  if (compass < 0) compass += 360;
  if (elevation < SkylineAt(kForestEdge, compass)) return kForestEdge.colour;
  return platform::kClear;  // the live sky
}

}  // namespace

void RegisterSceneReflections(platform::World& world) {
  platform::Resources& resources = world.resources();
  auto add = [&resources](const std::string& name, bool matte) {
    resources.AddAsset<platform::Texture>("Cubemaps/" + name,
                                          [matte] { return PaintReflection(RoadsideReflection, matte); });
  };
  for (int k = 1; k <= kHighways; ++k) add("way" + std::to_string(k), false);
  for (const char* scene : kOpenScenes) add(scene, false);
  add("way1_low", true);
}

}  // namespace talvyn::content::backgrounds
