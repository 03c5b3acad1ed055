#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/math/scalar.h"

namespace platform {

float CanvasScaler::ScaleFor(glm::vec2 screen_size, float pixel_density) const {
  if (uiScaleMode == ScaleMode::kConstantPixelSize) return scaleFactor * pixel_density;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen_size.x <= 0 || screen_size.y <= 0) {
    return 1;
  }
  const glm::vec2 ratio = screen_size / referenceResolution;
  switch (screenMatchMode) {
    case ScreenMatchMode::kExpand:
      return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::kShrink:
      return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::kMatchWidthOrHeight:
      break;
  }
  // Blended in powers of two, so that doubling the width and halving the height cancel out at 0.5.
  const float log_scale = LerpUnclamped(std::log2(ratio.x), std::log2(ratio.y), Clamp01(matchWidthOrHeight));
  return std::exp2(log_scale);
}

}  // namespace platform
