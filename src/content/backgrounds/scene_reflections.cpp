#include "content/backgrounds/scene_reflections.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "content/backgrounds/background_cubes.h"
#include "content/backgrounds/outdoors.h"
#include "content/missions/mission_scenes.h"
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
constexpr platform::Color kRoadside{0.17f, 0.18f, 0.16f, 1};

// The factory's yard: its grey halls round it, and the trees over their roofs.
constexpr Skyline kFactoryYard[] = {
    {.low = 5, .high = 12, .colour = {0.5f, 0.52f, 0.55f, 1}, .seed = 42},
    {.low = 9, .high = 15, .colour = {0.12f, 0.17f, 0.11f, 1}, .seed = 43},
};
// The drift arena: its hall behind the lot, the lot's fence and the trees round it.
constexpr Skyline kDriftArena[] = {
    {.from = 140, .to = 260, .low = 12, .high = 16, .colour = {0.46f, 0.47f, 0.5f, 1}, .seed = 44},
    {.low = 1.5f, .high = 3, .colour = {0.35f, 0.36f, 0.37f, 1}, .seed = 45},
    {.low = 3, .high = 8, .colour = {0.1f, 0.15f, 0.1f, 1}, .seed = 46},
};
constexpr platform::Color kConcrete{0.3f, 0.3f, 0.31f, 1};

// The skylines round the car, the ground below the horizon, and above them the live sky of the hour.
platform::Color OverLiveSky(std::span<const Skyline> skylines, const platform::Color& ground, glm::vec3 direction) {
  const glm::vec3 d = glm::normalize(direction);
  const float elevation = std::asin(std::clamp(d.y, -1.0f, 1.0f)) * 57.29578f;
  if (elevation < 0) return ground;
  float compass = std::atan2(d.x, d.z) * 57.29578f;
  if (compass < 0) compass += 360;
  for (const Skyline& line : skylines) {
    if (elevation < SkylineAt(line, compass)) return line.colour;
  }
  return platform::kClear;
}

platform::Color RoadsideReflection(glm::vec3 direction) {
  return OverLiveSky(std::span(&kForestEdge, 1), kRoadside, direction);
}
platform::Color FactoryReflection(glm::vec3 direction) { return OverLiveSky(kFactoryYard, kConcrete, direction); }
platform::Color DriftReflection(glm::vec3 direction) { return OverLiveSky(kDriftArena, kConcrete, direction); }

}  // namespace

void RegisterSceneReflections(platform::World& world) {
  platform::Resources& resources = world.resources();
  using Along = platform::Color (*)(glm::vec3);
  auto add = [&resources](const std::string& name, Along along, bool matte) {
    resources.AddAsset<platform::Texture>("Cubemaps/" + name, [along, matte] { return PaintReflection(along, matte); });
  };
  for (int k = 1; k <= kHighways; ++k) add("way" + std::to_string(k), RoadsideReflection, false);
  for (const char* scene : kOpenScenes) add(scene, RoadsideReflection, false);
  add("way1_low", RoadsideReflection, true);
  for (const char* scene : {kFactoryMenuScene, kFactoryLevelScene}) add(scene, FactoryReflection, false);
  for (const char* scene : {kDriftMenuScene, kDriftLevelScene}) add(scene, DriftReflection, false);
}

}  // namespace talvyn::content::backgrounds
