#pragma once
// Vectors of the game's space. Left-handed: x right, y up, z forward, and cross(right, up) = forward.
// glm's cross product and rotations are used as they are: read in this frame they give exactly these rules.

#include <glm/glm.hpp>

namespace platform {

inline constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

// A vector this short or shorter has no direction: it normalises to zero.
inline constexpr float kShortestDirection = 1e-5f;

glm::vec3 Normalized(const glm::vec3& v);
glm::vec2 Normalized(const glm::vec2& v);

// The angle between two directions, 0..180 degrees; 0 when either vector is (nearly) zero.
float Angle(const glm::vec3& from, const glm::vec3& to);
float Angle(const glm::vec2& from, const glm::vec2& to);

// v with its part along the plane's normal removed (the normal need not be unit length).
glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& plane_normal);

// Steps from current towards target by at most max_distance, landing on target instead of passing it.
// A negative distance moves away.
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float max_distance);

// v shortened to at most max_length, direction kept.
glm::vec3 ClampLength(const glm::vec3& v, float max_length);

// a at t = 0, b at t = 1; t is clamped to 0..1.
inline glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
  return glm::mix(a, b, glm::clamp(t, 0.0f, 1.0f));
}
inline glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t) {
  return glm::mix(a, b, glm::clamp(t, 0.0f, 1.0f));
}

}  // namespace platform
