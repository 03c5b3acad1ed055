/*
 * Adds up the pieces' volumes and centres first, then sums their inertia about the common centre.
 */
#include "platform/physics/mass_properties.h"

namespace platform::physics_internal {

namespace {

constexpr float kFallbackRadius = 0.5f;  // m

}  // namespace

MassProperties CombineMass(std::span<const MassPiece> pieces, float mass) {
  float volume = 0;
  glm::vec3 weighted{0};
  for (const MassPiece& piece : pieces) {
    volume += piece.volume;
    weighted += piece.centre * piece.volume;
  }
  // Avoids dividing by zero; a solid ball has 2/5·m·r², so 10 kg gives 1 kg·m² per axis.
  if (volume <= 0) return {.inertia = glm::vec3(0.4f * mass * kFallbackRadius * kFallbackRadius)};

  MassProperties result{.centerOfMass = weighted / volume};
  glm::mat3 tensor{0};
  for (const MassPiece& piece : pieces) {
    const float share = mass * piece.volume / volume;
    const glm::mat3 axes = glm::mat3_cast(piece.rotation);
    glm::mat3 diagonal{0};
    for (int axis = 0; axis < 3; ++axis) diagonal[axis][axis] = piece.unitInertia[axis] * share;
    // Turns the piece's diagonal inertia into the body's axes.
    const glm::mat3 own = axes * diagonal * glm::transpose(axes);
    // Parallel axes: the piece's mass as a point at its centre.
    const glm::vec3 d = piece.centre - result.centerOfMass;
    const glm::mat3 offset = share * (glm::dot(d, d) * glm::mat3(1) - glm::outerProduct(d, d));
    tensor += own + offset;
  }
  // Only the diagonal is kept; the products of inertia of tilted or offset pieces are dropped.
  result.inertia = {tensor[0][0], tensor[1][1], tensor[2][2]};
  return result;
}

}  // namespace platform::physics_internal
