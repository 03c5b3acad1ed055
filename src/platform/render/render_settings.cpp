/*
 * Works out how much of an object's colour survives fog at a distance, by the mode the settings
 * choose.
 */
#include "platform/render/render_settings.h"

#include <algorithm>
#include <cmath>

namespace platform {

float FogFactor(const RenderSettings& settings, float distance) {
  if (!settings.fog) return 1;
  switch (settings.fogMode) {
    case FogMode::kLinear: {
      float span = settings.fogEndDistance - settings.fogStartDistance;
      // Avoids dividing by a zero or negative span: fog becomes a hard step at the end distance.
      if (span <= 0) return distance < settings.fogEndDistance ? 1.f : 0.f;
      // From 0 to 300 m, a distance of 75 m gives 225 / 300 = 0.75.
      return std::clamp((settings.fogEndDistance - distance) / span, 0.f, 1.f);
    }
    case FogMode::kExponential:
      return std::clamp(std::exp(-settings.fogDensity * distance), 0.f, 1.f);
    case FogMode::kExponentialSquared: {
      float d = settings.fogDensity * distance;
      return std::clamp(std::exp(-d * d), 0.f, 1.f);
    }
  }
  return 1;
}

}  // namespace platform
