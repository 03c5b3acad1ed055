#include "platform/math/rotation.h"

#include <cmath>

#include "platform/math/scalar.h"
#include "platform/math/vector.h"

namespace platform {

namespace {

// Directions closer than this (as 1 - |cos|) count as parallel.
constexpr float kParallel = 1e-6f;
// Below this cosine of the pitch, yaw and roll turn about the same axis and cannot be told apart.
constexpr float kGimbalCosine = 1e-6f;

float Wrap360(float radians) { return Repeat(radians * kRadToDeg, 360.0f); }

// Any unit direction at right angles to a unit direction.
glm::vec3 Perpendicular(const glm::vec3& direction) {
  const glm::vec3 axis = glm::cross(kRight, direction);
  return glm::dot(axis, axis) > kParallel ? glm::normalize(axis) : glm::normalize(glm::cross(kUp, direction));
}

}  // namespace

glm::quat Euler(const glm::vec3& degrees) {
  return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

// The matrix of yaw * pitch * roll has -sin(pitch) in row 1, column 2; the yaw sits in column 2 and the roll
// in row 1. glm's matrices index [column][row].
glm::vec3 EulerAngles(const glm::quat& rotation) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float pitch_cosine = std::hypot(m[2][0], m[2][2]);
  const float pitch = std::atan2(-m[2][1], pitch_cosine);
  if (pitch_cosine < kGimbalCosine) return {Wrap360(pitch), Wrap360(std::atan2(-m[0][2], m[0][0])), 0.0f};
  return {Wrap360(pitch), Wrap360(std::atan2(m[2][0], m[2][2])), Wrap360(std::atan2(m[0][1], m[1][1]))};
}

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
  const glm::vec3 unit = Normalized(axis);
  if (unit == glm::vec3(0.0f)) return glm::quat();
  return glm::angleAxis(degrees * kDegToRad, unit);
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 a = Normalized(from);
  const glm::vec3 b = Normalized(to);
  if (a == glm::vec3(0.0f) || b == glm::vec3(0.0f)) return glm::quat();
  const float cosine = glm::dot(a, b);
  if (cosine >= 1.0f - kParallel) return glm::quat();
  if (cosine <= -1.0f + kParallel) return glm::angleAxis(kPi, Perpendicular(a));
  // The quaternion (1 + cos, a x b) turns by twice the half angle it holds once normalised.
  return glm::normalize(glm::quat(1.0f + cosine, glm::cross(a, b)));
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
  const glm::vec3 z = Normalized(forward);
  if (z == glm::vec3(0.0f)) return glm::quat();
  const glm::vec3 right = glm::cross(up, z);
  if (glm::length(right) <= kShortestDirection) return FromToRotation(kForward, z);
  const glm::vec3 x = glm::normalize(right);
  return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) {
  return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t) {
  const float s = Clamp01(t);
  const glm::quat near_b = glm::dot(a, b) < 0.0f ? -b : b;
  return glm::normalize(a * (1.0f - s) + near_b * s);
}

}  // namespace platform
