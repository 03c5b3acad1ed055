#pragma once
// A 2D cross-section swept along a 3D path: roads, kerbs, verges, rails, barriers.

#include "content/kit/mesh/mesh_data.h"

namespace talvyn::kit {

struct SweepShape {
  // Cross-section points: x across the path (positive to its right), y up from it. The front faces the left of
  // the direction the points run in: a road surface runs from left (-x) to right (+x) and faces up. A closed
  // shape may run either way round; it is turned to face outwards.
  std::vector<glm::vec2> points;
  bool closed = false;
  bool capped = false;  // closed shapes only: flat ends at the first and last path point
  // The u of each point (a road's 0 at one edge and 1 at the other); empty gives the running length in metres.
  std::vector<float> u;
  // The submesh of each shape segment (from point k to k + 1); missing ones take 0.
  std::vector<int> materials;
  float crease_degrees = 30.0f;
};

struct SweepPath {
  std::vector<glm::vec3> points;  // at least two
  std::vector<float> bank;        // degrees per point, positive lifting the left side; empty is level
  float metres_per_v = 1.0f;      // v counts path length in these units from the first point
};

// The shape is held square to the path and level across it (apart from the bank) along its whole length.
MeshData Extrude(const SweepShape& shape, const SweepPath& path);

// The length of the path as straight pieces between its points.
float PathLength(const std::vector<glm::vec3>& points);

}  // namespace talvyn::kit
