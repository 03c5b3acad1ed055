/*
 * Turns compass azimuth and elevation into unit directions, and builds both sky meshes from them.
 * DomeDirection and DomeUv are inverses over the picture's range, so the mesh, the painter and the
 * sun's placement agree on where a picture point lies. Both meshes have radius kDomeRadius and are
 * wound to be seen from the centre.
 */
#include "content/sky/sky_dome.h"

#include <cmath>
#include <numbers>

namespace talvyn::content {

namespace {

constexpr int kColumns = 64;  // round the compass
constexpr int kRows = 24;     // from the bottom edge to overhead
constexpr float kDegrees = std::numbers::pi_v<float> / 180;

glm::vec3 FromAngles(float azimuth, float elevation) {  // degrees
  const float a = azimuth * kDegrees, e = elevation * kDegrees;
  return {std::sin(a) * std::cos(e), std::sin(e), std::cos(a) * std::cos(e)};
}

}  // namespace

glm::vec3 DomeDirection(glm::vec2 uv) { return FromAngles(uv.x * 360, kDomeLowest + uv.y * (90 - kDomeLowest)); }

// Straight along +x gives azimuth 90 and elevation 0, so the result is (0.25, 0.1). Directions
// below kDomeLowest give a negative y, and x can round up to 1, so code that indexes pixels has to
// clamp.
glm::vec2 DomeUv(glm::vec3 direction) {
  const glm::vec3 d = glm::normalize(direction);
  float azimuth = std::atan2(d.x, d.z) / kDegrees;
  if (azimuth < 0) azimuth += 360;
  const float elevation = std::asin(std::clamp(d.y, -1.0f, 1.0f)) / kDegrees;
  return {azimuth / 360, (elevation - kDomeLowest) / (90 - kDomeLowest)};
}

kit::MeshData DomeMesh() {
  kit::MeshData mesh;
  auto corner = [&](int column, int row) {
    // The last column gets u = 1 rather than 0, so the picture doesn't run backwards across the
    // seam.
    const glm::vec2 uv{static_cast<float>(column) / kColumns, static_cast<float>(row) / kRows};
    const glm::vec3 d = DomeDirection(uv);
    return mesh.AddVertex(d * kDomeRadius, -d, uv);
  };
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Each triangle has vertices of its own, in order: seen from inside, clockwise.
      mesh.AddTriangle(0, corner(column, row), corner(column, row + 1), corner(column + 1, row + 1));
      mesh.AddTriangle(0, corner(column, row), corner(column + 1, row + 1), corner(column + 1, row));
    }
  }
  return mesh;
}

kit::MeshData HorizonMesh() {
  struct Ring {
    float elevation;  // degrees
    float opacity;
  };
  static constexpr Ring kRings[] = {{3, 0}, {1, 0.55f}, {0, 0.85f}, {-1, 1}, {-12, 1}, {-89, 1}};
  kit::MeshData mesh;
  constexpr int kSides = 48;
  for (std::size_t r = 0; r < std::size(kRings); ++r) {
    for (int side = 0; side <= kSides; ++side) {
      const glm::vec3 d = FromAngles(360.0f * side / kSides, kRings[r].elevation);
      mesh.AddVertex(d * kDomeRadius, -d, {static_cast<float>(side) / kSides, 0}, {1, 1, 1, kRings[r].opacity});
    }
  }
  // Each ring has kSides + 1 vertices, the last repeating the first's place with u = 1, so ring 1
  // starts at 49. This holds only while the loop above adds vertices ring by ring.
  const auto at = [](std::size_t ring, int side) { return static_cast<std::uint32_t>(ring * (kSides + 1) + side); };
  for (std::size_t r = 0; r + 1 < std::size(kRings); ++r) {
    for (int side = 0; side < kSides; ++side) {
      mesh.AddQuad(0, at(r, side), at(r, side + 1), at(r + 1, side + 1), at(r + 1, side));
    }
  }
  return mesh;
}

}  // namespace talvyn::content
