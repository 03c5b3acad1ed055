#pragma once
// Backdrops for interface buttons and panels: a rounded, gently shaded face with a rim light and a soft
// shadow, drawn so that the middle can be stretched (nine-slice) and the corners stay crisp.

#include "content/kit/picture/picture.h"
#include "platform/math/color.h"

namespace talvyn::kit {

struct PanelStyle {
  int width = 96, height = 96;  // pixels
  float corner_radius = 18.0f;  // pixels
  platform::Color face{0.22f, 0.46f, 0.9f, 1.0f};
  float shading = 0.18f;  // how much lighter the top is than the bottom (0..1)
  float border = 2.0f;    // pixels of darker rim; 0 for none
  float shadow = 4.0f;    // pixels the shadow falls below the face; 0 for none
  bool pressed = false;   // pushed in: darker, the light from below, the face lowered onto its shadow
};

Picture Panel(const PanelStyle& style);

// Pixels from each edge that a nine-slice should keep unstretched: the corner, the border and the shadow.
int PanelSliceBorder(const PanelStyle& style);

}  // namespace talvyn::kit
