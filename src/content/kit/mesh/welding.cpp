/*
 * Gives positions that stand together a common id, using a hash-like grid of cells so that each
 * point is compared only with its near neighbours, and computes unnormalised face normals.
 */
#include "content/kit/mesh/welding.h"

#include <map>
#include <tuple>

namespace talvyn::kit {

std::vector<int> WeldPositions(const std::vector<glm::vec3>& positions) {
  // Cells of twice the weld distance, looked up with their neighbours, so points near a cell wall still meet.
  constexpr float kCell = 2.0f * kWeldDistance;
  using Cell = std::tuple<long, long, long>;
  std::multimap<Cell, int> cells;
  std::vector<int> ids(positions.size());
  int next_id = 0;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const glm::vec3 p = positions[i];
    // Rounding can part close points: x = 0.9e-5 falls in cell 0 and 1.1e-5 in cell 1. Points
    // within the weld distance are at most one cell apart on each axis, so the 27 cells around
    // suffice.
    const long cx = std::lround(p.x / kCell), cy = std::lround(p.y / kCell), cz = std::lround(p.z / kCell);
    int id = -1;
    for (long dx = -1; dx <= 1 && id < 0; ++dx) {
      for (long dy = -1; dy <= 1 && id < 0; ++dy) {
        for (long dz = -1; dz <= 1 && id < 0; ++dz) {
          const auto [first, last] = cells.equal_range({cx + dx, cy + dy, cz + dz});
          for (auto it = first; it != last && id < 0; ++it) {
            if (glm::distance(positions[it->second], p) <= kWeldDistance) id = ids[it->second];
          }
        }
      }
    }
    ids[i] = id >= 0 ? id : next_id++;
    // Points that joined an id are stored too, so a chain of close points can share an id although
    // its ends lie further apart than kWeldDistance. Ids already given are never merged, so the
    // input order can matter.
    cells.emplace(Cell{cx, cy, cz}, static_cast<int>(i));
  }
  return ids;
}

glm::vec3 FaceNormal(const MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  return glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
}

}  // namespace talvyn::kit
