/*
 * Turns grids of vertices into triangles and leaves out those without area, so callers may let
 * whole rows or columns meet in one point. The vertices of a dropped triangle stay in the mesh.
 */
#include "content/kit/mesh/grid.h"

#include "content/kit/mesh/welding.h"

namespace talvyn::kit {
namespace {

// Twice the area below which a triangle counts as collapsed.
constexpr float kCollapsedArea = 1e-12f;  // m²

// The cross product's squared length is compared with the squared limit, which saves a square
// root.
void AddUnlessCollapsed(MeshData& mesh, int submesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const glm::vec3 n = FaceNormal(mesh, a, b, c);
  if (glm::dot(n, n) > kCollapsedArea * kCollapsedArea) mesh.AddTriangle(submesh, a, b, c);
}

}  // namespace

void AddGridQuads(MeshData& mesh, const GridLayout& grid, int submesh, const std::function<int(int, int)>& submesh_of) {
  for (int i = 0; i + 1 < grid.rows; ++i) {
    for (int j = 0; j + 1 < grid.columns; ++j) {
      const int target = submesh_of ? submesh_of(i, j) : submesh;
      // With first 10 and 3 columns, quad (0, 0) has corners 10, 13, 14, 11. Where one side
      // shrinks to a point, one of its two triangles survives.
      const std::uint32_t a = grid.At(i, j), b = grid.At(i + 1, j), c = grid.At(i + 1, j + 1), d = grid.At(i, j + 1);
      AddUnlessCollapsed(mesh, target, a, b, c);
      AddUnlessCollapsed(mesh, target, a, c, d);
    }
  }
}

void AddTriangleFacing(MeshData& mesh, int submesh, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                       const glm::vec3& outside) {
  if (glm::dot(FaceNormal(mesh, a, b, c), outside) < 0.0f) std::swap(b, c);
  AddUnlessCollapsed(mesh, submesh, a, b, c);
}

}  // namespace talvyn::kit
