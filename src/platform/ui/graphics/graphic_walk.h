#pragma once
// The graphics of one canvas layer in drawing order (parents before children, earlier siblings first),
// with what the groups and masks above each one say.

#include <vector>

#include "platform/math/color.h"
#include "platform/ui/geometry.h"

namespace platform {

class Canvas;
class Graphic;

struct GraphicEntry {
  Graphic* graphic = nullptr;
  Rect clip;  // screen px
  bool clipped = false;
  float alpha = 1;
  bool blocksRaycasts = true;

  bool Hits(glm::vec2 screen_point) const;
  // The graphic's colour with its tint and the groups' alpha.
  Color drawnColor() const;
  // Appends its quads in screen pixels, coloured.
  void Draw(std::vector<UiQuad>& quads) const;
};

// Skips inactive objects, disabled graphics and canvases inside that draw as layers of their own.
void CollectGraphics(Canvas& layer, std::vector<GraphicEntry>& entries);

}  // namespace platform
