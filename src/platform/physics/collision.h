#pragma once
// What a collision handler learns about a contact. Everything here belongs to the physics and is valid only
// during the call.

#include <glm/glm.hpp>

#include <span>

namespace platform {

class Collider;
class Rigidbody;

struct ContactPoint {
  glm::vec3 point{0};
  glm::vec3 normal{0};   // unit, from the other collider towards this one: the way this one is pushed
  float separation = 0;  // negative while the two overlap, m
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // its body; null when it is static
  std::span<const ContactPoint> contacts;
  // The other's velocity minus this one's at the first contact point, as they were when they met (for a
  // contact that goes on: at the start of the last step), m/s.
  glm::vec3 relativeVelocity{0};
  glm::vec3 impulse{0};  // what the contact gave this collider's body during the step, N·s
};

}  // namespace platform
