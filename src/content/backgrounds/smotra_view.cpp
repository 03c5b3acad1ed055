// "smotra": what the terrace looks out on. The wooded slope falls to the river; beyond it the city's blocks, the
// great bowl of the stadium and, far off, two more tall towers with spires.
#include <cmath>
#include <cstdint>

#include "content/backgrounds/city_pieces.h"
#include "content/backgrounds/outdoors.h"
#include "content/backgrounds/scenery.h"
#include "content/backgrounds/smotra_plan.h"
#include "content/kit/mesh/lathe.h"
#include "content/kit/mesh/primitives.h"

namespace talvyn::content::backgrounds::smotra {
namespace {

constexpr float kLow = -kDrop;               // m, the far bank's height
constexpr glm::vec2 kStadiumAt{-150, 1050};  // m, x and z of its middle

void Stadium(Scenery& s, glm::vec3 at, float radius) {
  // The stands' bowl as one closed ring, and the roof's ring over them.
  s.Add(kStadium,
        kit::Lathe({.profile = {{radius, 0}, {radius + 34, 0}, {radius + 34, 30}, {radius + 4, 8}},
                    .closed_profile = true,
                    .segments = 40}),
        Placed(at));
  s.Add(kStoneTrim,
        kit::Lathe({.profile = {{radius + 10, 31}, {radius + 36, 31}, {radius + 36, 33}, {radius + 10, 32}},
                    .closed_profile = true,
                    .segments = 40}),
        Placed(at));
  s.Add(kLawn, kit::Cylinder(radius, 0.2f, 40), Placed(at + glm::vec3(0, 0.1f, 0)));
}

// A far tower of the same kind as the university's: three tiers and a spire.
void FarTower(Scenery& s, glm::vec3 at, float scale) {
  float y = at.y, half = 20 * scale;
  for (float tier : {50.0f, 40.0f, 30.0f}) {
    const float high = tier * scale;
    s.Box(kStone, {2 * half, high, 2 * half}, {at.x, y + high / 2, at.z});
    y += high;
    half *= 0.7f;
  }
  TentRoof(s, kSpire, {at.x, y, at.z}, half * 0.8f, 45 * scale, 8);
}

// A cluster of glass towers far off over the river, the tallest in the middle.
void BusinessDistrict(Scenery& s, glm::vec3 at) {
  constexpr glm::vec4 kTowers[] = {{0, 0, 36, 330},     {60, 30, 30, 260},  {-55, 40, 32, 280},   {20, 90, 28, 220},
                                   {-30, -60, 26, 200}, {90, -40, 24, 170}, {-100, -20, 22, 150}, {50, -90, 24, 190}};
  for (const glm::vec4& t : kTowers) {
    s.Box(kGlassTower, {t.z, t.w, t.z}, at + glm::vec3(t.x, t.w / 2, t.y), t.x * 0.7f);
    s.Box(kStoneTrim, {t.z * 0.6f, 6, t.z * 0.6f}, at + glm::vec3(t.x, t.w + 3, t.y), t.x * 0.7f);
  }
}

}  // namespace

void View(Scenery& s) {
  s.Add(kSlope,
        kit::Sheet({.size = {1600, kRiverNear + 20 - kBalustrade},
                    .cells = {8, 16},
                    .height = [](float, float z) { return SlopeHeight(z + (kRiverNear + 20 + kBalustrade) / 2); },
                    .metres_per_tile = 8}),
        Placed({0, 0, (kRiverNear + 20 + kBalustrade) / 2}));
  s.Box(kStoneTrim, {3400, 4, 4}, {0, kLow - 1, kRiverFar});
  s.Add(kLawn, backgrounds::Ground({3400, 1800}, 0, 10), Placed({0, kLow + 1, kRiverFar + 900}));
  Stadium(s, {kStadiumAt.x, kLow + 1, kStadiumAt.y}, 110);
  const int slots[] = {kHouse, kHouseB};
  std::uint32_t state = 91;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 16777216.0f;
  };
  for (float z = kRiverFar + 30; z < 1800; z += 90) {
    for (float x = -1300; x < 1300; x += 80) {
      if (glm::distance(glm::vec2(x, z), kStadiumAt) < 200) continue;  // the stadium's park
      const float high = 16 + 50 * next() * next();
      const glm::vec2 min{x + 8 * next(), z + 8 * next()};
      House(s, {.min = min,
                .max = min + glm::vec2(34 + 10 * next(), 40),
                .height = high,
                .facade = slots[static_cast<int>(next() * 2) % 2],
                .cornice = kStoneTrim,
                .roof = kRailing,
                .bay = 4,
                .storey = 4,
                .base = kLow + 1});
    }
  }
  FarTower(s, {-900, kLow + 1, 1500}, 1.6f);
  FarTower(s, {1100, kLow + 1, 1250}, 1.3f);
  BusinessDistrict(s, {550, kLow + 1, 1650});
}

}  // namespace talvyn::content::backgrounds::smotra
