#include "platform/math/noise.h"

#include <glm/gtc/noise.hpp>

#include "platform/math/scalar.h"

namespace platform {

// glm's noise spans about -1..1; halved and lifted it spans 0..1, clamped for the rare overshoot.
float PerlinNoise(float x, float y) { return Clamp01(0.5f + 0.5f * glm::perlin(glm::vec2(x, y))); }

}  // namespace platform
