#pragma once
// Skins through a row of cross-sections along +z: car bodies, bumpers, mirrors, boat hulls.

#include "content/kit/mesh/mesh_data.h"

namespace talvyn::kit {

struct LoftSection {
  float z = 0;  // m
  // The outline across the body: x right, y up. Every section has the same number of points, and point k of
  // one section joins point k of the next. Either way round is fine; a section may shrink to one point.
  std::vector<glm::vec2> outline;
  // The submesh of each outline segment (from point k to k + 1) between this section and the next; missing
  // ones take 0. This is how a glass band, a grille or a lamp gets its own material.
  std::vector<int> materials;
};

struct LoftOptions {
  bool cap_ends = true;  // flat ends close the skin into a solid
  int cap_material = 0;
  float crease_degrees = 50.0f;  // folds sharper than this stay hard (a sill, a roof edge)
};

// The skin through the sections (sorted by rising z). u runs round the outline and v along z, each 0..1.
MeshData Loft(const std::vector<LoftSection>& sections, const LoftOptions& options = {});

}  // namespace talvyn::kit
