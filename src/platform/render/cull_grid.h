#pragma once
// The scene's renderers binned by where their boxes' centres stand on the ground, so that a camera visits only
// the cells its frustum, layer mask and per-layer distances can reach. Each entry keeps the renderer's world box;
// Refresh() recomputes it only for renderers whose pose, mesh or layer changed. Renderers larger than a cell
// share one cell of their own, which every camera visits.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/bounds.h"

namespace platform {

class Camera;
class Frustum;
class Mesh;
class Object;
class MeshRenderer;

class CullGrid {
 public:
  struct Entry {
    MeshRenderer* renderer;
    const Object* object;  // the renderer's, read directly: checking every entry each frame is the hot loop
    Bounds bounds;         // in the world, as of the last refresh
    std::uint64_t poseVersion;
    const Mesh* mesh;
    std::uint64_t meshVersion;
    int layer;
  };

  void Add(MeshRenderer& renderer);
  void Remove(MeshRenderer& renderer);
  // Brings the boxes of renderers that moved, changed mesh or layer up to date.
  void Refresh();
  // Calls `visit(entry)` for every renderer in a cell that `camera` may draw from `eye` within `frustum`.
  template <typename Visit>
  void ForEachCandidate(const Camera& camera, const Frustum& frustum, glm::vec3 eye, Visit&& visit) const {
    for (const Cell& cell : cells_) {
      if (cell.entries.empty() || !Reaches(cell, camera, frustum, eye)) continue;
      for (const Entry& entry : cell.entries) visit(entry);
    }
  }
  std::size_t size() const { return slots_.size(); }

 private:
  struct Cell {
    std::int64_t key;
    std::vector<Entry> entries;
    // Grown as entries join, reset when the cell empties: the box holding every entry's centre, the largest
    // half-size of any entry's box and the layers present.
    glm::vec3 centerMin{0};
    glm::vec3 centerMax{0};
    glm::vec3 reach{0};
    std::uint32_t layers = 0;
  };
  struct Slot {
    std::size_t cell;
    std::size_t index;
  };

  static bool Reaches(const Cell& cell, const Camera& camera, const Frustum& frustum, glm::vec3 eye);
  std::size_t CellFor(const Bounds& bounds);
  void Place(const Entry& entry);
  Entry TakeOut(Slot slot);
  static void Measure(Entry& entry);
  static void Grow(Cell& cell, const Entry& entry);

  std::vector<Cell> cells_;
  std::unordered_map<std::int64_t, std::size_t> cell_of_key_;
  std::unordered_map<const MeshRenderer*, Slot> slots_;
};

}  // namespace platform
