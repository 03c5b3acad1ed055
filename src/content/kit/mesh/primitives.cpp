/*
 * Builds the basic solids and a ground sheet as MeshData. The round shapes only describe a profile
 * of (radius, height) points from bottom to top and leave the surface to Lathe, while Box and
 * Sheet add their own vertices. Box sets exact face normals and so needs only ComputeTangents;
 * Sheet leaves its normals to FinishShading.
 */
#include "content/kit/mesh/primitives.h"

#include "content/kit/mesh/grid.h"
#include "content/kit/mesh/lathe.h"
#include "content/kit/mesh/surface.h"
#include "platform/math/scalar.h"
#include "platform/math/vector.h"

namespace talvyn::kit {

MeshData Box(const glm::vec3& size) {
  const glm::vec3 half = size * 0.5f;
  const glm::vec3 normals[] = {platform::kRight, -platform::kRight,  platform::kUp,
                               -platform::kUp,   platform::kForward, -platform::kForward};
  MeshData mesh;
  for (const glm::vec3& n : normals) {
    // Seen from outside, `up` points up the face and `right` to the right (cross(right, up) is the view direction).
    const glm::vec3 up = std::abs(n.y) > 0.5f ? platform::kForward : platform::kUp;
    const glm::vec3 right = glm::cross(n, up);
    // Each axis vector picks out its own half extent, sign included: for a 2 x 4 x 6 box the +x
    // face sits at x = 1 and reaches 2 up and 3 sideways from its centre.
    const glm::vec3 centre = n * half, r = right * half, u = up * half;
    const std::uint32_t a = mesh.AddVertex(centre - r - u, n, {0, 0});
    const std::uint32_t b = mesh.AddVertex(centre - r + u, n, {0, 1});
    const std::uint32_t c = mesh.AddVertex(centre + r + u, n, {1, 1});
    const std::uint32_t d = mesh.AddVertex(centre + r - u, n, {1, 0});
    mesh.AddQuad(0, a, b, c, d);
  }
  ComputeTangents(mesh);
  return mesh;
}

MeshData Cylinder(float radius, float height, int segments) {
  const float h = height * 0.5f;
  return Lathe({.profile = {{0, -h}, {radius, -h}, {radius, h}, {0, h}}, .segments = segments});
}

MeshData Cone(float radius, float height, int segments) {
  return Lathe({.profile = {{0, 0}, {radius, 0}, {0, height}}, .segments = segments});
}

MeshData Sphere(float radius, int segments, int rings) {
  std::vector<glm::vec2> profile;
  for (int k = 0; k <= rings; ++k) {
    // With 12 rings, k = 0 is the bottom pole, k = 6 the equator at (radius, 0) and k = 12 the top
    // pole.
    const float angle = platform::kPi * static_cast<float>(k) / static_cast<float>(rings);
    profile.emplace_back(radius * std::sin(angle), -radius * std::cos(angle));
  }
  // The float sine of pi is not exactly 0, so the poles are set onto the axis by hand.
  profile.front().x = profile.back().x = 0.0f;
  return Lathe({.profile = profile, .segments = segments, .crease_degrees = 89.0f});
}

MeshData Sheet(const HeightSheet& sheet) {
  MeshData mesh;
  // Rows run along z and columns along x, so cross(forward, right) = up is the front.
  const GridLayout grid{0, sheet.cells.y + 1, sheet.cells.x + 1};
  for (int i = 0; i < grid.rows; ++i) {
    const float z = sheet.size.y * (static_cast<float>(i) / static_cast<float>(sheet.cells.y) - 0.5f);
    for (int j = 0; j < grid.columns; ++j) {
      const float x = sheet.size.x * (static_cast<float>(j) / static_cast<float>(sheet.cells.x) - 0.5f);
      const float y = sheet.height ? sheet.height(x, z) : 0.0f;
      // The normal is a placeholder until FinishShading. Uvs come from x and z alone, so a steep
      // slope stretches the texture.
      mesh.AddVertex({x, y, z}, platform::kUp, glm::vec2(x, z) / sheet.metres_per_tile);
    }
  }
  AddGridQuads(mesh, grid, 0);
  FinishShading(mesh, sheet.crease_degrees);
  return mesh;
}

}  // namespace talvyn::kit
