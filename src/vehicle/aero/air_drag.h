#pragma once
// Air drag formulas, N.

#include <glm/glm.hpp>

namespace talvyn::aero {

// 0.5 × coefficient × area × density × speed².
inline float DragForce(float coefficient, float area, float airDensity, float speedSquared) {
  return 0.5f * coefficient * area * airDensity * speedSquared;
}

}  // namespace talvyn::aero
