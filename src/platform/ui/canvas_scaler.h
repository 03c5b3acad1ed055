#pragma once
// How a canvas scales with the screen: a fixed number of pixels per unit, or a blend of the ratios of the
// screen's width and height to a reference resolution, so a layout made for one screen fits another.

#include <glm/glm.hpp>

#include "platform/scene/component.h"

namespace platform {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { kConstantPixelSize, kScaleWithScreenSize };
  enum class ScreenMatchMode {
    kMatchWidthOrHeight,  // blends the width and height ratios by `matchWidthOrHeight` (0 width, 1 height)
    kExpand,              // the smaller ratio: the whole reference area stays on screen
    kShrink,              // the larger ratio: the reference area fills the screen
  };

  ScaleMode uiScaleMode = ScaleMode::kConstantPixelSize;
  float scaleFactor = 1;                    // points per unit, with a constant pixel size
  glm::vec2 referenceResolution{800, 600};  // px
  ScreenMatchMode screenMatchMode = ScreenMatchMode::kMatchWidthOrHeight;
  float matchWidthOrHeight = 0;        // 0..1
  float referencePixelsPerUnit = 100;  // sprite pixels per unit that draw one canvas unit per pixel

  // Pixels per canvas unit on a screen of this size and density (pixels per point). Either way the
  // interface keeps its size on a dense display and is drawn with all of its pixels: a constant size
  // counts in points, and a size that follows the screen takes the same share of it.
  float ScaleFor(glm::vec2 screen_size, float pixel_density = 1) const;
};

}  // namespace platform
