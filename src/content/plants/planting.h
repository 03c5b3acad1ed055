#pragma once
// Scattering the game's plants over a level: strips of forest along a road and open meadows. The plants
// go into a ScenePlants object as records, so they are made from their templates when the level starts.
// Trees stand on layer 17, grass and flowers on 7, bushes and reeds on 6, where the graphics settings cull
// each at its own distance.

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace talvyn {
class ScenePlants;
}

namespace talvyn::content {

// The ground's height at a point of the plan (x, z), or nothing where no plant may stand (road, water,
// buildings).
using GroundAt = std::function<std::optional<float>(glm::vec2 xz)>;

// Forest on one side of a road, following its centre line.
struct ForestStrip {
  std::span<const glm::vec3> path;  // the road's centre line in order, m; two points or more
  float side = 1;                   // +1: right of the direction of travel, -1: left
  float nearEdge = 14;              // m from the centre line to the first trees
  float depth = 50;                 // m of forest beyond that edge
  float treesPerHectare = 260;      // in the forest's body; the edge is a little thinner
  float firShare = 0.55f;           // 0..1 of the trees that are firs and pines, the rest broadleaves
  float undergrowth = 1;            // bushes and grass along the forest edge: 0 none, 1 the usual, 2 thick
  std::uint32_t seed = 1;           // same seed, same forest
};

// An open field of grass with flowers, a few bushes and the odd lone tree.
struct Meadow {
  glm::vec2 min{0, 0}, max{0, 0};  // the rectangle of the plan (x, z), m
  float plantsPerHectare = 300;    // grass tufts and flowers
  float flowerShare = 0.25f;       // 0..1 of those that flower
  float bushesPerHectare = 6;
  float treesPerHectare = 2;
  std::uint32_t seed = 1;
};

// Both add records to `plants` and return how many they added. Plants that the ground refuses are skipped.
int PlantForest(ScenePlants& plants, const ForestStrip& strip, const GroundAt& ground);
int PlantMeadow(ScenePlants& plants, const Meadow& meadow, const GroundAt& ground);

}  // namespace talvyn::content
