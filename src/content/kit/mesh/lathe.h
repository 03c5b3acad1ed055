#pragma once
// Surfaces of revolution about the y axis: wheels, tyres, lamps, posts, cones.

#include "content/kit/mesh/mesh_data.h"

namespace talvyn::kit {

struct LatheShape {
  // The profile as (radius, height) points. A point on the axis (radius 0) closes the surface there; an open
  // profile should start and end on the axis to make a closed solid. Either way round is fine.
  std::vector<glm::vec2> profile;
  bool closed_profile = false;  // the last point joins the first (a tyre's cross-section)
  int segments = 32;            // around the axis
  // The submesh of each profile segment (the one starting at that point); missing ones take 0.
  std::vector<int> materials;
  float crease_degrees = 50.0f;  // folds of the profile sharper than this stay hard
};

// Turns the profile once about +y. u runs round the axis, v along the profile, each 0..1.
MeshData Lathe(const LatheShape& shape);

}  // namespace talvyn::kit
