/*
 * Maps a picture position to a mesh point by testing triangles in order with barycentric weights;
 * the nearest-vertex search gives an answer where no triangle matches.
 */
#include "world/sky/dome_point.h"

namespace talvyn::sky {

namespace {

bool InUnitRange(float x) { return x >= 0 && x <= 1; }

}  // namespace

std::optional<glm::vec3> PointAtUv(std::span<const glm::vec3> vertices, std::span<const glm::vec2> uvs, int triangles,
                                   glm::vec2 uv) {
  const std::size_t corners = std::min(vertices.size(), uvs.size());
  // The corner count also bounds the loop, so a triangle count larger than the arrays cannot read
  // past them.
  for (std::size_t i = 0; i < static_cast<std::size_t>(triangles) && 3 * i + 2 < corners; ++i) {
    const glm::vec2 v1 = uvs[3 * i], v2 = uvs[3 * i + 1], v3 = uvs[3 * i + 2];
    const float d = (v2.y - v3.y) * (v1.x - v3.x) + (v3.x - v2.x) * (v1.y - v3.y);
    if (d == 0) continue;  // a triangle with no area in the picture holds no position
    const float l1 = ((v2.y - v3.y) * (uv.x - v3.x) + (v3.x - v2.x) * (uv.y - v3.y)) / d;
    const float l2 = ((v3.y - v1.y) * (uv.x - v3.x) + (v1.x - v3.x) * (uv.y - v3.y)) / d;
    // The weights sum to 1 and are all in 0..1 only inside the triangle: with uvs (0,0), (1,0),
    // (0,1), the point (0.25, 0.25) gets 0.5, 0.25 and 0.25.
    const float l3 = 1 - l1 - l2;
    if (InUnitRange(l1) && InUnitRange(l2) && InUnitRange(l3)) {
      return l1 * vertices[3 * i] + l2 * vertices[3 * i + 1] + l3 * vertices[3 * i + 2];
    }
  }
  return std::nullopt;
}

glm::vec3 VertexNearestUv(std::span<const glm::vec3> vertices, std::span<const glm::vec2> uvs, glm::vec2 uv) {
  float nearest = 1e10f;  // squared, so that any vertex of a picture wins
  glm::vec3 found{0, 0, 0};
  const std::size_t count = std::min(vertices.size(), uvs.size());
  for (std::size_t i = 0; i < count; ++i) {
    const glm::vec2 apart = uvs[i] - uv;
    const float distance = glm::dot(apart, apart);
    if (distance < nearest) {
      nearest = distance;
      found = vertices[i];
    }
  }
  return found;
}

}  // namespace talvyn::sky
