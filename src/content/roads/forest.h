#pragma once
// The forest along a highway: firs and leafy trees scattered beside the road, thick near its edge and thinning
// out into the hills, each its own size and tint of one shared mesh, so that the renderer draws many in one
// call.

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

#include "content/kit/mesh/mesh_data.h"
#include "platform/math/color.h"

namespace talvyn::content {

struct Highway;

struct Tree {
  glm::vec3 position{0};  // the foot of the trunk
  float yaw = 0;          // degrees
  glm::vec3 scale{1};
  bool fir = true;
  platform::Color tint{1, 1, 1, 1};
};

// A stand of trees: most of the forest grows in groves, whose floor the land shows darker from afar.
struct Grove {
  glm::vec2 centre{0};  // x, z
  float radius = 40;    // m
};
std::vector<Grove> PlanGroves(const Highway& highway);
std::vector<Tree> PlantForest(const Highway& highway, const std::vector<Grove>& groves);
// The mass of a grove's crowns as one lumpy dome in vertex colours: from the road a grove reads as forest
// with only its edge trees drawn one by one.
kit::MeshData GroveCanopy(const Highway& highway, const Grove& grove, std::uint32_t seed);

// The two tree meshes, in vertex colours: pale needles or leaves over a trunk, so each tree's tint gives its
// crown its colour. A fir stands about 10 m tall at scale 1. The far versions, for trees a little way off, have
// fewer sides, and the leafy tree one crown.
kit::MeshData FirMesh(bool far = false);
kit::MeshData LeafyTreeMesh(bool far = false);
inline constexpr float kTreeHeight = 10;  // m at scale 1, near enough for both kinds
// Trunk radius and height at scale 1, for the colliders.
inline constexpr float kTrunkRadius = 0.22f;  // m
inline constexpr float kTrunkHeight = 5;      // m

}  // namespace talvyn::content
