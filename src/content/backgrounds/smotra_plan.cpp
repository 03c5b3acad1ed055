#include "content/backgrounds/smotra_plan.h"

#include <cmath>
#include <cstdint>

namespace talvyn::content::backgrounds::smotra {
namespace {

constexpr float kRailHigh = 1.2f, kRailThick = 0.3f;  // m
constexpr float kLampThick = 0.3f, kLampHigh = 6.4f;  // m
constexpr float kRimHigh = 0.6f;                      // m, a pool's rim

// Both sides of the axis: a run as given, and its mirror across x = 0.
void Mirrored(std::vector<Run>& runs, Run run) {
  runs.push_back(run);
  runs.push_back({{-run.from.x, run.from.y}, {-run.to.x, run.to.y}});
}

// A rectangle's four sides as fence runs.
void Ring(std::vector<Run>& runs, glm::vec2 min, glm::vec2 max) {
  Mirrored(runs, {{min.x, min.y}, {max.x, min.y}});
  Mirrored(runs, {{min.x, max.y}, {max.x, max.y}});
  Mirrored(runs, {{min.x, min.y}, {min.x, max.y}});
  Mirrored(runs, {{max.x, min.y}, {max.x, max.y}});
}

// Places on a grid over a rectangle, each moved a little from its node by the seed.
std::vector<glm::vec3> Grove(glm::vec2 min, glm::vec2 max, float spacing, std::uint32_t seed) {
  std::vector<glm::vec3> places;
  std::uint32_t state = seed * 2654435761u + 1;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 16777216.0f - 0.5f;
  };
  for (float z = min.y + spacing / 2; z < max.y; z += spacing) {
    for (float x = min.x + spacing / 2; x < max.x; x += spacing) {
      places.push_back({x + next() * spacing * 0.6f, 0, z + next() * spacing * 0.6f});
    }
  }
  return places;
}

}  // namespace

const std::vector<Tier>& University() {
  static const std::vector<Tier> tiers = {
      // The wings and the towers at their ends.
      {{-200, -330}, {-40, -272}, 0, 34},
      {{40, -330}, {200, -272}, 0, 34},
      {{-218, -322}, {-192, -280}, 0, 62},
      {{192, -322}, {218, -280}, 0, 62},
      // The main tower, in four tiers.
      {{-42, -340}, {42, -272}, 0, 60},
      {{-30, -330}, {30, -282}, 60, 95},
      {{-20, -322}, {20, -290}, 95, 130},
      {{-13, -316}, {13, -296}, 130, 158},
  };
  return tiers;
}

const std::vector<Pool>& Pools() {
  static const std::vector<Pool> pools = {
      {{0, -105}, {10, 6}},
      {{0, -160}, {16, 12}},
      {{0, -215}, {10, 6}},
  };
  return pools;
}

std::vector<Run> Fences() {
  std::vector<Run> runs;
  // The grounds' fence along the avenue, broken by the side openings and the main gate.
  Mirrored(runs, {{kMainGateHalf, kFence}, {kSideRoad - kSideRoadHalf, kFence}});
  Mirrored(runs, {{kSideRoad + kSideRoadHalf, kFence}, {kEnd, kFence}});
  return runs;
}

std::vector<Run> Hedges() {
  std::vector<Run> runs;
  // The parks either side of the square, and the lawns inside the grounds.
  Ring(runs, {kSquareHalf + 3, kAvenue.y + 3}, {kEnd - 3, kRoad.x - 3});
  Ring(runs, {kForecourtHalf + 3, kFrontRoad.y + 3}, {kSideRoad - kSideRoadHalf - 3, kFence - 3});
  Ring(runs, {kSideRoad + kSideRoadHalf + 3, kFrontRoad.y + 3}, {kEnd - 3, kFence - 3});
  // The road before the building stops at the lawns' corners.
  Mirrored(runs,
           {{kSideRoad + kSideRoadHalf + 10, kFrontRoad.x - 2}, {kSideRoad + kSideRoadHalf + 10, kFrontRoad.y + 3}});
  return runs;
}

std::vector<glm::vec2> Lamps() {
  std::vector<glm::vec2> lamps;
  for (float x = -400; x <= 400; x += 40) lamps.push_back({x, kMedian});
  for (float x = -400; x <= 400; x += 40) {
    if (std::abs(x) > kSquareHalf) lamps.push_back({x, kRoad.x - 1.5f});
    lamps.push_back({x + 20, kRoad.y + 1.5f});
  }
  for (float z = 0; z <= 90; z += 30) {
    for (float x : {-kSquareHalf + 2, kSquareHalf - 2}) lamps.push_back({x, z});
  }
  for (float z = -80; z >= -240; z -= 40) {
    for (float x : {-kForecourtHalf + 1.5f, kForecourtHalf - 1.5f}) lamps.push_back({x, z});
  }
  return lamps;
}

std::vector<SolidBox> Solids() {
  std::vector<SolidBox> solids;
  for (const Tier& tier : University())
    solids.push_back(SolidBetween(tier.min, tier.max, tier.top - tier.base, tier.base));
  auto along = [&solids](const Run& run, float thick) {
    const glm::vec2 lo = glm::min(run.from, run.to) - glm::vec2(thick / 2),
                    hi = glm::max(run.from, run.to) + glm::vec2(thick / 2);
    solids.push_back(SolidBetween(lo, hi, kRailHigh));
  };
  for (const Run& run : Fences()) along(run, kRailThick);
  for (const Run& run : Hedges()) along(run, kHedgeThick);
  // The balustrade, the parapets at the terrace's ends and along the road beyond it.
  solids.push_back(SolidBetween({-kTerraceHalf, kBalustrade}, {kTerraceHalf, kBalustrade + 1.5f}, kRailHigh));
  for (float side : {-1.0f, 1.0f}) {
    solids.push_back(SolidBetween({side * kTerraceHalf - 0.75f, kRoad.y + 1},
                                  {side * kTerraceHalf + 0.75f, kBalustrade + 1.5f}, kRailHigh));
    const float a = side * kTerraceHalf, b = side * kEnd;
    solids.push_back(SolidBetween({std::min(a, b), kRoad.y + 1}, {std::max(a, b), kRoad.y + 2.5f}, kRailHigh));
  }
  // Blocks of flats closing both ends.
  for (float side : {-1.0f, 1.0f}) {
    const float a = side * kEnd, b = side * (kEnd + 45);
    solids.push_back(SolidBetween({std::min(a, b), -300}, {std::max(a, b), kRoad.y + 20}, 40));
  }
  for (const Pool& pool : Pools()) solids.push_back(SolidBetween(pool.at - pool.half, pool.at + pool.half, kRimHigh));
  for (glm::vec2 lamp : Lamps()) {
    solids.push_back({.size = {kLampThick, kLampHigh, kLampThick}, .centre = {lamp.x, kLampHigh / 2, lamp.y}});
  }
  return solids;
}

std::vector<glm::vec3> ParkTrees() {
  std::vector<glm::vec3> places;
  for (float side : {-1.0f, 1.0f}) {
    auto add = [&](glm::vec2 min, glm::vec2 max, float spacing, std::uint32_t seed) {
      for (glm::vec3 p : Grove(min, max, spacing, seed)) places.push_back({side * p.x, 0, p.z});
    };
    add({kSquareHalf + 8, kAvenue.y + 8}, {kEnd - 8, kRoad.x - 8}, 30, side > 0 ? 71 : 72);
    add({kForecourtHalf + 8, kFrontRoad.y + 8}, {kSideRoad - kSideRoadHalf - 8, kFence - 8}, 28, side > 0 ? 73 : 74);
    add({kSideRoad + kSideRoadHalf + 8, kFrontRoad.y + 8}, {kEnd - 8, kFence - 8}, 40, side > 0 ? 75 : 76);
  }
  return places;
}

float SlopeHeight(float z) {
  const float t = std::clamp((z - kBalustrade - 2) / (kRiverNear - kBalustrade - 2), 0.0f, 1.0f);
  return -kDrop * t * t * (3 - 2 * t);
}

std::vector<glm::vec3> SlopeTrees() {
  std::vector<glm::vec3> places = Grove({-520, kBalustrade + 8}, {520, kRiverNear - 20}, 36, 77);
  for (glm::vec3& p : places) p.y = SlopeHeight(p.z);
  return places;
}

}  // namespace talvyn::content::backgrounds::smotra
