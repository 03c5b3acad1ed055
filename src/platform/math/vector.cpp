/*
 * Normalises, measures, projects and steps vectors, with a guard in front of each division so that
 * a zero-length input does not yield NaN. The two- and three-component versions share templates.
 */
#include "platform/math/vector.h"

#include <algorithm>
#include <cmath>

#include "platform/math/scalar.h"

namespace platform {

namespace {

// Below this product of lengths two vectors have no angle between them.
constexpr float kSmallestLengthProduct = 1e-15f;

template <class Vec>
Vec NormalizedOrZero(const Vec& v) {
  const float length = glm::length(v);
  return length > kShortestDirection ? v / length : Vec(0.0f);
}

template <class Vec>
float AngleBetween(const Vec& from, const Vec& to) {
  const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (lengths < kSmallestLengthProduct) return 0.0f;
  // Rounding can carry the quotient of parallel vectors just past 1, where acos gives NaN.
  return std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

}  // namespace

glm::vec3 Normalized(const glm::vec3& v) { return NormalizedOrZero(v); }
glm::vec2 Normalized(const glm::vec2& v) { return NormalizedOrZero(v); }

float Angle(const glm::vec3& from, const glm::vec3& to) { return AngleBetween(from, to); }
float Angle(const glm::vec2& from, const glm::vec2& to) { return AngleBetween(from, to); }

glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& plane_normal) {
  const float length_squared = glm::dot(plane_normal, plane_normal);
  if (length_squared < kSmallestLengthProduct) return v;
  // Dividing by the squared length makes up for a normal that is not unit length: v (1, 3, 0) with
  // normal (0, 2, 0) gives 6 / 4 = 1.5, so (0, 3, 0) is removed.
  return v - plane_normal * (glm::dot(v, plane_normal) / length_squared);
}

glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float max_distance) {
  const glm::vec3 offset = target - current;
  const float distance = glm::length(offset);
  // The zero test matters when max_distance is negative: the first test then fails even at the
  // target, and the step would divide by zero.
  if (distance <= max_distance || distance == 0.0f) return target;
  return current + offset / distance * max_distance;
}

glm::vec3 ClampLength(const glm::vec3& v, float max_length) {
  const float length = glm::length(v);
  return length > max_length ? v * (max_length / length) : v;
}

}  // namespace platform
