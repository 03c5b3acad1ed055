/*
 * Turns a source's place relative to the listener into a loudness and a direction.
 */
#include "platform/audio/spatial.h"

#include <algorithm>

#include "platform/math/scalar.h"

namespace platform {

namespace {
constexpr float kOnTheListener = 1e-5f;  // m; closer than this has no direction
}

float DistanceGain(float distance, const Spatial& spatial) {
  const float min = std::max(spatial.minDistance, kOnTheListener);
  const float max = std::max(spatial.maxDistance, min);
  float gain = 1;
  if (distance > max) {
    gain = 0;
  } else if (distance > min) {
    // With min 1, max 5 and distance 3, logarithmic gives 1/3 and linear 0.5. Here max exceeds
    // min, so the division is never by zero.
    gain = spatial.rolloff == Rolloff::kLogarithmic ? min / distance : 1 - (distance - min) / (max - min);
  }
  return Lerp(1, gain, spatial.blend);
}

glm::vec3 PanDirection(glm::vec3 offset, float blend) {
  const glm::vec3 ahead(0, 0, 1);
  const float length = glm::length(offset);
  if (length < kOnTheListener) return ahead;
  const glm::vec3 blended = glm::mix(ahead, offset / length, Clamp01(blend));
  const float blended_length = glm::length(blended);
  // A source straight behind at blend 0.5 cancels out to zero length, which cannot be normalized.
  return blended_length < kOnTheListener ? ahead : blended / blended_length;
}

}  // namespace platform
