/*
 * Judges a mesh by its triangles alone, across all submeshes together, so a solid may change
 * material along an edge. The winding check finds holes and neighbours that disagree, but a solid
 * turned wholly inside out passes it; the sign of the volume tells that case apart.
 */
#include "content/kit/mesh/mesh_checks.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "content/kit/mesh/welding.h"

namespace talvyn::kit::testing {

std::string WindingFault(const MeshData& mesh) {
  // Vertices split for hard normals or texture seams share a position, and without welding their
  // edges would look open.
  const std::vector<int> ids = WeldPositions(mesh.positions);
  std::map<std::pair<int, int>, int> directed;
  for (const Submesh& submesh : mesh.submeshes) {
    for (std::size_t t = 0; t + 2 < submesh.indices.size(); t += 3) {
      for (int k = 0; k < 3; ++k) {
        const int from = ids[submesh.indices[t + k]], to = ids[submesh.indices[t + (k + 1) % 3]];
        if (from == to) return fmt::format("triangle {} has a collapsed edge", t / 3);
        // Neighbours walk a shared edge in opposite directions: triangles a-b-c and c-b-d give b-c
        // once and c-b once.
        ++directed[{from, to}];
      }
    }
  }
  for (const auto& [edge, count] : directed) {
    if (count != 1) return fmt::format("edge {}-{} is walked {} times the same way", edge.first, edge.second, count);
    if (!directed.contains({edge.second, edge.first})) {
      const glm::vec3 p = mesh.positions[std::find(ids.begin(), ids.end(), edge.first) - ids.begin()];
      return fmt::format("edge {}-{} near ({}, {}, {}) has no neighbour", edge.first, edge.second, p.x, p.y, p.z);
    }
  }
  return "";
}

float SignedVolume(const MeshData& mesh) {
  // Sums signed tetrahedra from the origin to each triangle; in a closed mesh the parts outside
  // cancel.
  double six_times = 0.0;
  for (const Submesh& submesh : mesh.submeshes) {
    for (std::size_t t = 0; t + 2 < submesh.indices.size(); t += 3) {
      const glm::dvec3 a = mesh.positions[submesh.indices[t]], b = mesh.positions[submesh.indices[t + 1]],
                       c = mesh.positions[submesh.indices[t + 2]];
      six_times += glm::dot(a, glm::cross(b, c));
    }
  }
  return static_cast<float>(six_times / 6.0);
}

int NormalsAgainstWinding(const MeshData& mesh) {
  int against = 0;
  for (const Submesh& submesh : mesh.submeshes) {
    for (std::size_t t = 0; t + 2 < submesh.indices.size(); t += 3) {
      const glm::vec3 face = FaceNormal(mesh, submesh.indices[t], submesh.indices[t + 1], submesh.indices[t + 2]);
      // A vertex counts once for each triangle corner that uses it.
      for (int k = 0; k < 3; ++k) against += glm::dot(mesh.normals[submesh.indices[t + k]], face) < 0.0f ? 1 : 0;
    }
  }
  return against;
}

}  // namespace talvyn::kit::testing
