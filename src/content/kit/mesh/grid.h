#pragma once
// Triangles over a grid of vertices, the shape that lathes, lofts, extrusions and most primitives share.

#include <functional>

#include "content/kit/mesh/mesh_data.h"

namespace talvyn::kit {

// Vertex (i, j) of a grid of `rows` by `columns` vertices, added in row order from `first`.
struct GridLayout {
  std::uint32_t first = 0;
  int rows = 0;
  int columns = 0;

  std::uint32_t At(int i, int j) const { return first + static_cast<std::uint32_t>(i * columns + j); }
};

// Adds the quads of the grid to the submesh; `submesh_of(i, j)` may choose another for the quad after (i, j).
// The front faces the side of cross(next row - this row, next column - this column). Triangles that collapse
// to a line (at a pole or a point-like end) are left out.
void AddGridQuads(MeshData& mesh, const GridLayout& grid, int submesh,
                  const std::function<int(int, int)>& submesh_of = nullptr);

// Adds the triangle, turned if need be so that its front faces along `outside`; a collapsed one is left out.
void AddTriangleFacing(MeshData& mesh, int submesh, std::uint32_t a, std::uint32_t b, std::uint32_t c,
                       const glm::vec3& outside);

}  // namespace talvyn::kit
