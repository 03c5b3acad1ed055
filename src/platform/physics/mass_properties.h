#pragma once
// The centre of mass and inertia of a body made of several shapes of one density.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <span>

namespace platform::physics_internal {

struct MassPiece {
  float volume = 0;                // m³
  glm::vec3 centre{0};             // in the body's frame
  glm::quat rotation{1, 0, 0, 0};  // of the piece's axes in the body's frame
  glm::vec3 unitInertia{0};        // about its centre, in its own axes, per kg
};

struct MassProperties {
  glm::vec3 centerOfMass{0};
  glm::vec3 inertia{0};  // diagonal about the centre of mass, in the body's axes, kg·m²
};

// With no volume at all the body is taken as a ball of 0.5 m radius about its origin.
MassProperties CombineMass(std::span<const MassPiece> pieces, float mass);

}  // namespace platform::physics_internal
