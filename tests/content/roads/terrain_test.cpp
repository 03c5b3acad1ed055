// The land's far tiles: fewer triangles than the fine ones they stand for, and nowhere above them where the
// road and its verges lie on the land.
#include "content/roads/terrain.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "content/roads/highway.h"
#include "content/roads/road_row.h"

namespace talvyn::content {
namespace {

// The height of the mesh's upward-facing surface over (x, z), or none where no such triangle lies over it.
std::optional<float> SurfaceHeight(const kit::MeshData& mesh, glm::vec2 at) {
  std::optional<float> highest;
  for (const auto& submesh : mesh.submeshes) {
    const std::vector<std::uint32_t>& index = submesh.indices;
    for (std::size_t k = 0; k + 2 < index.size(); k += 3) {
      const glm::vec3 a = mesh.positions[index[k]], b = mesh.positions[index[k + 1]], c = mesh.positions[index[k + 2]];
      if (std::abs(glm::cross(b - a, c - a).y) < 1e-3f) continue;  // a skirt, seen edge on from above
      const glm::vec2 ab{b.x - a.x, b.z - a.z}, ac{c.x - a.x, c.z - a.z}, ap{at.x - a.x, at.y - a.z};
      const float area = ab.x * ac.y - ab.y * ac.x;
      const float v = (ap.x * ac.y - ap.y * ac.x) / area, w = (ab.x * ap.y - ab.y * ap.x) / area;
      if (v < -1e-4f || w < -1e-4f || v + w > 1 + 1e-4f) continue;
      const float y = a.y + v * (b.y - a.y) + w * (c.y - a.y);
      highest = std::max(highest.value_or(-std::numeric_limits<float>::max()), y);
    }
  }
  return highest;
}

TEST(Terrain, FarTilesAreCoarserAndNowhereRiseOverTheFineLandUnderTheRoadAndVerges) {
  constexpr float kTolerance = 0.005f;  // m
  for (const char* name : {"way1", "way5", "way16"}) {
    SCOPED_TRACE(name);
    const Highway highway(*FindRoadRow(name));
    const std::vector<TerrainTile> tiles = BuildTerrain(highway.ground, {highway.walk_box, highway.row.grass, {}});
    int far_tiles = 0, road_points = 0;
    for (const TerrainTile& tile : tiles) {
      if (tile.far_mesh.VertexCount() == 0) continue;
      ++far_tiles;
      EXPECT_LT(tile.far_mesh.TriangleCount() * 3, tile.mesh.TriangleCount());
      // Every 2 m over the tile, wherever the carriageway is.
      const glm::vec2 corner = glm::vec2(tile.middle.x, tile.middle.z) - tile.size / 2;
      for (float dz = 1; dz < tile.size; dz += 2) {
        for (float dx = 1; dx < tile.size; dx += 2) {
          const glm::vec2 at = corner + glm::vec2(dx, dz);
          const Ground::Near road = highway.ground.NearRoad(at.x, at.y);
          if (road.distance > highway.half_width + Highway::kVerge) continue;
          ++road_points;
          const std::optional<float> far = SurfaceHeight(tile.far_mesh, at), fine = SurfaceHeight(tile.mesh, at);
          ASSERT_TRUE(far && fine) << at.x << ", " << at.y;
          // A straight line between far corners would cut through the fine land, and so the verge lying on it,
          // by up to some 0.2 m where the road's bed meets a rise.
          EXPECT_LE(*far, *fine + kTolerance) << at.x << ", " << at.y;
        }
      }
    }
    EXPECT_GT(far_tiles, 10);
    EXPECT_GT(road_points, 1000);
  }
}

}  // namespace
}  // namespace talvyn::content
