#pragma once
// The land as square tiles of mesh: fine ones near the road, coarser ones farther out, and a wide ring of
// coarse hills beyond the walls that keep the player in, so that the land runs on to the horizon. Tiles
// overlap at their edges by a skirt hanging under them, so that no crack shows where a fine tile meets a
// coarse one. Fine tiles near the road have a coarser copy for drawing from afar.

#include <glm/glm.hpp>

#include <vector>

#include "content/kit/mesh/mesh_data.h"
#include "platform/math/color.h"

namespace talvyn::content {

class Ground;

struct TerrainTile {
  kit::MeshData mesh;      // in world coordinates
  bool solid = false;      // within the walls: it gets a collider
  glm::vec3 middle{0};     // m, in world coordinates
  float size = 0;          // m, the longer side
  kit::MeshData far_mesh;  // the same land in fewer triangles, for afar; empty where the tile is coarse already
};

struct TerrainPlan {
  glm::vec4 walk_box{0};  // x, z min and max: the walls stand on its edges
  platform::Color grass{0.4f, 0.6f, 0.3f, 1};
  std::vector<glm::vec3> groves;  // x, z and radius: the land is darker under the trees
};

std::vector<TerrainTile> BuildTerrain(const Ground& ground, const TerrainPlan& plan);

}  // namespace talvyn::content
