#pragma once
// The forest along a highway: firs and leafy trees scattered beside the road, thick near its edge and thinning
// out into the hills, each its own size and tint of one shared mesh, so that the renderer draws many in one
// call.

#include <glm/glm.hpp>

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

std::vector<Tree> PlantForest(const Highway& highway);

// The two tree meshes, in vertex colours: needles or leaves over a trunk. Each is about 1 wide at scale 1.
kit::MeshData FirMesh();
kit::MeshData LeafyTreeMesh();
// Trunk radius and height at scale 1, for the colliders.
inline constexpr float kTrunkRadius = 0.22f;  // m
inline constexpr float kTrunkHeight = 5;      // m

}  // namespace talvyn::content
