/*
 * Sorts renderers into 32 m squares on the ground and rejects whole squares before a camera looks
 * at single renderers. Add() measures a renderer and places it; Refresh() measures again those
 * whose versions differ, then widens their cell or moves them. It has to run before a camera's
 * visit, because ForEachCandidate() reads the stored boxes as they are. A cell's figures only
 * widen while it holds entries, which may cost extra visits but hides nothing.
 */
#include "platform/render/cull_grid.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/frustum.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"

namespace platform {
namespace {

constexpr float kCellSize = 32;  // m, on x and z
// Boxes whose half-size passes this share the cell of big things (ground, roads, sky domes).
constexpr float kLargestBinned = kCellSize;  // m
// KeyOf() would give this value only for column -2^31 and row 0, some 69 billion metres out.
constexpr std::int64_t kBigCellKey = INT64_MIN;
constexpr int kLayerBits = 32;  // a cell's layer mask has one bit per layer

// Floor, not truncation, keeps the squares on both sides of zero apart: x 40, z -10 gives column
// 1, row -1. The mask stops a negative row's sign bits from spilling into the column.
std::int64_t KeyOf(glm::vec3 center) {
  auto column = static_cast<std::int64_t>(std::floor(center.x / kCellSize));
  auto row = static_cast<std::int64_t>(std::floor(center.z / kCellSize));
  return (column << 32) ^ (row & 0xffffffff);
}

// The farthest any of `layers` is drawn by `camera`; infinity when one of them has no limit.
float FarthestLimit(const Camera& camera, std::uint32_t layers) {
  float farthest = 0;
  // Each turn clears the lowest set bit, so a mask of 0b1010 looks at layer 1, then layer 3.
  for (std::uint32_t rest = layers; rest; rest &= rest - 1) {
    float limit = camera.layerCullDistances[static_cast<std::size_t>(std::countr_zero(rest))];
    if (limit <= 0) return INFINITY;
    farthest = std::max(farthest, limit);
  }
  return farthest;
}

}  // namespace

void CullGrid::Measure(Entry& entry) {
  MeshRenderer& renderer = *entry.renderer;
  entry.bounds = renderer.bounds();
  entry.poseVersion = renderer.transform().poseVersion();
  entry.mesh = renderer.sharedMesh.get();
  entry.meshVersion = entry.mesh ? entry.mesh->version() : 0;
  entry.layer = renderer.object().layer();
}

void CullGrid::Add(MeshRenderer& renderer) {
  if (slots_.contains(&renderer)) return;
  Entry entry{.renderer = &renderer, .object = &renderer.object()};
  Measure(entry);
  Place(entry);
}

void CullGrid::Remove(MeshRenderer& renderer) {
  auto found = slots_.find(&renderer);
  if (found == slots_.end()) return;
  Slot slot = found->second;
  slots_.erase(found);
  TakeOut(slot);
}

// Makes the cell on first use. Cells are not removed, so an index stays good, but adding one may
// move the others in memory: take a Cell reference after this call, not before.
std::size_t CullGrid::CellFor(const Bounds& bounds) {
  float half_size = std::max({bounds.extents.x, bounds.extents.y, bounds.extents.z});
  std::int64_t key = half_size > kLargestBinned ? kBigCellKey : KeyOf(bounds.center);
  auto [found, added] = cell_of_key_.try_emplace(key, cells_.size());
  if (added) cells_.push_back({.key = key});
  return found->second;
}

void CullGrid::Place(const Entry& entry) {
  std::size_t index = CellFor(entry.bounds);
  Cell& cell = cells_[index];
  // An emptied cell keeps its old figures until here; starting from the new entry drops what
  // departed ones had widened.
  if (cell.entries.empty()) {
    cell.centerMin = cell.centerMax = entry.bounds.center;
    cell.reach = entry.bounds.extents;
    cell.layers = 0;
  }
  Grow(cell, entry);
  slots_[entry.renderer] = {index, cell.entries.size()};
  cell.entries.push_back(entry);
}

void CullGrid::Grow(Cell& cell, const Entry& entry) {
  cell.centerMin = glm::min(cell.centerMin, entry.bounds.center);
  cell.centerMax = glm::max(cell.centerMax, entry.bounds.center);
  cell.reach = glm::max(cell.reach, entry.bounds.extents);
  // The range check also keeps the shift defined.
  if (entry.layer >= 0 && entry.layer < kLayerBits) cell.layers |= 1u << entry.layer;
}

// Fills the gap with the cell's last entry, whose slot must then follow it. The slot of the entry
// taken out is left to the caller: Remove() has erased it already, and Refresh() overwrites it
// through Place().
CullGrid::Entry CullGrid::TakeOut(Slot slot) {
  std::vector<Entry>& entries = cells_[slot.cell].entries;
  Entry taken = entries[slot.index];
  if (slot.index + 1 != entries.size()) {
    entries[slot.index] = entries.back();
    slots_[entries[slot.index].renderer].index = slot.index;
  }
  entries.pop_back();
  return taken;
}

void CullGrid::Refresh() {
  for (std::size_t c = 0; c < cells_.size(); ++c) {
    for (std::size_t i = 0; i < cells_[c].entries.size();) {
      const Entry& entry = cells_[c].entries[i];
      const Mesh* mesh = entry.renderer->sharedMesh.get();
      bool same = entry.poseVersion == entry.object->transform().poseVersion() &&
                  entry.layer == entry.object->layer() && entry.mesh == mesh &&
                  (!mesh || entry.meshVersion == mesh->version());
      if (same) {
        ++i;
        continue;
      }
      Entry updated = entry;
      Measure(updated);
      if (CellFor(updated.bounds) == c) {
        // Turning or swaying in place (tree cards face the camera every frame): the cell only grows.
        Grow(cells_[c], updated);
        cells_[c].entries[i++] = updated;
        continue;
      }
      // The cell's last entry now stands at i, so i stays put and that entry is checked next.
      TakeOut({c, i});
      Place(updated);
    }
  }
}

bool CullGrid::Reaches(const Cell& cell, const Camera& camera, const Frustum& frustum, glm::vec3 eye) {
  std::uint32_t layers = cell.layers & camera.cullingMask;
  if (!layers) return false;
  // Renderers are culled by the distance to their box centre, and every centre lies in the cell's centre box.
  glm::vec3 half = (cell.centerMax - cell.centerMin) * 0.5f;
  glm::vec3 middle = (cell.centerMax + cell.centerMin) * 0.5f;
  // Distance from the eye to the centre box, 0 inside it: centres from x 0 to 32 and an eye at x
  // -100, level on the other axes, give 116 - 16 = 100.
  float nearest = glm::length(glm::max(glm::abs(eye - middle) - half, glm::vec3(0)));
  if (nearest > FarthestLimit(camera, layers)) return false;
  // Widened by the largest half-size, since a box can stick out of the square its centre is in.
  return frustum.Intersects({middle, half + cell.reach});
}

}  // namespace platform
