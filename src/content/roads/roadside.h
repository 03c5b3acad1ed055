#pragma once
// What stands beside the road, as vertex-coloured meshes: marker posts, lamp posts, signs, the barriers at the
// road's ends, the villages' houses and the service station, with the boxes that make them solid.

#include <glm/glm.hpp>

#include <vector>

#include "content/kit/mesh/mesh_data.h"

namespace talvyn::content {

struct Highway;
struct House;

struct SolidBox {
  glm::vec3 centre{0};
  glm::vec3 size{1};
  float yaw = 0;  // degrees
};

struct Scenery {
  kit::MeshData mesh;  // vertex colours on a white material
  kit::MeshData glow;  // lamp glass and lit windows, on a material that shines at night
  std::vector<SolidBox> solids;
};

// Marker posts, lamps and signs along the stretch from s0 to s1.
Scenery RoadsideStretch(const Highway& highway, float s0, float s1);
// The barriers that close the road beyond its two exits.
Scenery RoadEnds(const Highway& highway);
Scenery Village(const Highway& highway);
// The forecourt (submesh 0 of `forecourt`, asphalt), canopy, pumps, shop and its sign.
Scenery ServiceStation(const Highway& highway, kit::MeshData& forecourt);
// Where the station's marker for the navigator stands.
glm::vec3 StationPosition(const Highway& highway);

// The glass of every lamp post along the road, where its light falls from.
std::vector<glm::vec3> LampHeads(const Highway& highway);
// The bottom middle of each window pane on a house's front, in the house's own frame (+z out of the front).
std::vector<glm::vec3> WindowPanes(const House& house);
inline constexpr glm::vec3 kWindowPane{0.95f, 1.15f, 0.03f};  // m: a pane's width, height and depth

}  // namespace talvyn::content
