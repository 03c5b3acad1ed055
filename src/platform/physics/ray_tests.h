#pragma once
// Rays against simple shapes, worked out exactly in the shape's own frame. The engine's general ray test is
// far off on large boxes (hundreds of millimetres on a 4 km one); these stay within rounding.
// `direction` is unit length. A ray that starts inside a shape does not hit it.

#include <glm/glm.hpp>

#include <optional>

namespace platform::physics_internal {

struct LocalHit {
  float distance = 0;
  glm::vec3 normal{0};
  int triangle = -1;  // for meshes
};

std::optional<LocalHit> RayBox(glm::vec3 origin, glm::vec3 direction, glm::vec3 half_extents, float max_distance);
std::optional<LocalHit> RaySphere(glm::vec3 origin, glm::vec3 direction, float radius, float max_distance);
// A capsule along `axis` (0 x, 1 y, 2 z) whose cap centres lie at ±half_segment.
std::optional<LocalHit> RayCapsule(glm::vec3 origin, glm::vec3 direction, float radius, float half_segment, int axis,
                                   float max_distance);
// Front faces only: those whose corners a, b, c wind clockwise seen from the ray's side.
std::optional<LocalHit> RayTriangle(glm::vec3 origin, glm::vec3 direction, glm::vec3 a, glm::vec3 b, glm::vec3 c,
                                    float max_distance);

}  // namespace platform::physics_internal
