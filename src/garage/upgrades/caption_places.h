#pragma once
// Where each upgrade marker's caption stands beside its dot: to the right as a rule, to the left where the
// right would run under a panel of the page or over a nearer marker, moved up or down off a panel's edge that
// only grazes it, and pushed out past a panel that covers its dot. Nearer markers choose first, so a view
// always gets the same places. All in screen pixels.

#include <span>
#include <vector>

#include "platform/ui/geometry.h"

namespace talvyn {

enum class CaptionSide { kRight, kLeft };

struct MarkerShape {
  platform::Rect dot;
  glm::vec2 caption{0};  // its size
  float gap = 0;         // from the dot's middle to the caption's near edge
  float camDistance = 0;
};

struct CaptionPlace {
  CaptionSide side = CaptionSide::kRight;
  float push = 0;  // px farther from the dot than the gap, to clear a panel
  float lift = 0;  // px up (down when negative), to clear a panel's edge that only grazes the caption
};

// The caption's rectangle at a place, vertically centred on the dot.
platform::Rect CaptionRect(const MarkerShape& marker, const CaptionPlace& place);
// The dot and the caption together.
platform::Rect MarkerRect(const MarkerShape& marker, const CaptionPlace& place);

// One place per marker, in the markers' order; `panels` and `screen` bound where captions may stand.
std::vector<CaptionPlace> PlaceCaptions(std::span<const MarkerShape> markers, std::span<const platform::Rect> panels,
                                        const platform::Rect& screen);

}  // namespace talvyn
