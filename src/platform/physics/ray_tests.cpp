#include "platform/physics/ray_tests.h"

#include <cmath>

namespace platform::physics_internal {

namespace {

// Barycentric slack, so that a ray along the shared edge of two triangles finds at least one of them.
constexpr float kEdgeSlack = 1e-6f;
// Below this a direction component counts as parallel to the box's face.
constexpr float kParallel = 1e-12f;

std::optional<LocalHit> Within(LocalHit hit, float max_distance) {
  if (hit.distance < 0 || hit.distance > max_distance) return std::nullopt;
  return hit;
}

}  // namespace

std::optional<LocalHit> RayBox(glm::vec3 origin, glm::vec3 direction, glm::vec3 half_extents, float max_distance) {
  float enter = -INFINITY;
  float leave = INFINITY;
  int enter_axis = -1;
  bool inside = true;
  for (int axis = 0; axis < 3; ++axis) {
    const float o = origin[axis];
    const float h = half_extents[axis];
    inside = inside && std::abs(o) < h;
    if (std::abs(direction[axis]) < kParallel) {
      if (std::abs(o) > h) return std::nullopt;
      continue;
    }
    // Subtracting from the face coordinate first keeps the result exact near the face, however large the box.
    float near = (-h - o) / direction[axis];
    float far = (h - o) / direction[axis];
    if (near > far) std::swap(near, far);
    if (near > enter) {
      enter = near;
      enter_axis = axis;
    }
    leave = std::min(leave, far);
  }
  if (inside || enter_axis < 0 || enter > leave) return std::nullopt;
  LocalHit hit{.distance = enter};
  hit.normal[enter_axis] = direction[enter_axis] > 0 ? -1.0f : 1.0f;
  return Within(hit, max_distance);
}

std::optional<LocalHit> RaySphere(glm::vec3 origin, glm::vec3 direction, float radius, float max_distance) {
  if (glm::dot(origin, origin) < radius * radius) return std::nullopt;
  // From the point of closest approach, which avoids the cancellation of the textbook formula on large spheres.
  const float closest = -glm::dot(origin, direction);
  const glm::vec3 nearest = origin + direction * closest;
  const float half_chord_squared = radius * radius - glm::dot(nearest, nearest);
  if (half_chord_squared < 0) return std::nullopt;
  const float distance = closest - std::sqrt(half_chord_squared);
  const glm::vec3 point = origin + direction * distance;
  return Within({.distance = distance, .normal = glm::normalize(point)}, max_distance);
}

std::optional<LocalHit> RayCapsule(glm::vec3 origin, glm::vec3 direction, float radius, float half_segment, int axis,
                                   float max_distance) {
  const float along = std::clamp(origin[axis], -half_segment, half_segment);
  glm::vec3 to_axis = origin;
  to_axis[axis] -= along;
  if (glm::dot(to_axis, to_axis) < radius * radius) return std::nullopt;

  std::optional<LocalHit> best;
  auto keep = [&](std::optional<LocalHit> hit) {
    if (hit && (!best || hit->distance < best->distance)) best = hit;
  };
  // The side: where the ray meets the infinite cylinder within the segment.
  glm::vec3 o = origin;
  glm::vec3 d = direction;
  o[axis] = 0;
  d[axis] = 0;
  const float a = glm::dot(d, d);
  if (a > 0) {
    const float closest = -glm::dot(o, d) / a;
    const glm::vec3 nearest = o + d * closest;
    const float half_chord_squared = (radius * radius - glm::dot(nearest, nearest)) / a;
    if (half_chord_squared >= 0) {
      const float distance = closest - std::sqrt(half_chord_squared);
      const float height = origin[axis] + direction[axis] * distance;
      if (std::abs(height) <= half_segment) {
        keep(Within({.distance = distance, .normal = glm::normalize(o + d * distance)}, max_distance));
      }
    }
  }
  // The caps: spheres at the segment's ends.
  for (float end : {-half_segment, half_segment}) {
    glm::vec3 centre{0};
    centre[axis] = end;
    std::optional<LocalHit> cap = RaySphere(origin - centre, direction, radius, max_distance);
    if (cap && cap->normal[axis] * end >= 0) keep(cap);
  }
  return best;
}

std::optional<LocalHit> RayTriangle(glm::vec3 origin, glm::vec3 direction, glm::vec3 a, glm::vec3 b, glm::vec3 c,
                                    float max_distance) {
  const glm::vec3 ab = b - a;
  const glm::vec3 ac = c - a;
  const glm::vec3 normal = glm::cross(ab, ac);  // towards the front, in a frame with clockwise front faces
  if (glm::dot(normal, direction) >= 0) return std::nullopt;  // its back, or edge on
  const glm::vec3 p = glm::cross(direction, ac);
  const float inverse = 1.0f / glm::dot(ab, p);
  const glm::vec3 s = origin - a;
  const float u = glm::dot(s, p) * inverse;
  if (u < -kEdgeSlack || u > 1 + kEdgeSlack) return std::nullopt;
  const glm::vec3 q = glm::cross(s, ab);
  const float v = glm::dot(direction, q) * inverse;
  if (v < -kEdgeSlack || u + v > 1 + kEdgeSlack) return std::nullopt;
  return Within({.distance = glm::dot(ac, q) * inverse, .normal = glm::normalize(normal)}, max_distance);
}

}  // namespace platform::physics_internal
