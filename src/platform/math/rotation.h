#pragma once
// Rotations of the game's space (see vector.h). Positive yaw (about y) turns right, positive pitch (about x)
// lowers the nose, positive roll (about z) lifts the right side. Angles are degrees.
// Rotations compose as glm does: (a * b) applies b first, and q * v turns the vector v.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

// The rotation by the Euler angles (x pitch, y yaw, z roll), applied about z, then x, then y.
glm::quat Euler(const glm::vec3& degrees);
inline glm::quat Euler(float x, float y, float z) { return Euler(glm::vec3(x, y, z)); }

// The Euler angles of a rotation, each in 0..360. Pitch is read back in 0..90 and 270..360; at a pitch
// of straight up or down, roll reads as 0 and the whole turn about the vertical goes to yaw.
glm::vec3 EulerAngles(const glm::quat& rotation);

// The rotation by an angle about an axis (any length but zero; a zero axis gives the identity).
glm::quat AngleAxis(float degrees, const glm::vec3& axis);

// The shortest rotation that turns the direction `from` onto `to`; the identity when either is zero.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);

// The rotation whose forward axis (+z) points along `forward` and whose up axis lies in the plane of
// `forward` and `up`. A zero forward gives the identity; an up along forward, the shortest turn onto forward.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));

// Spherical blend along the shorter way; t is clamped to 0..1.
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);

// Component-wise blend along the shorter way, normalised; t is clamped to 0..1. Cheaper than Slerp and
// close to it for small turns.
glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t);

// The point turned about a pivot by a rotation.
inline glm::vec3 RotateAroundPivot(const glm::vec3& point, const glm::vec3& pivot, const glm::quat& rotation) {
  return pivot + rotation * (point - pivot);
}

}  // namespace platform
