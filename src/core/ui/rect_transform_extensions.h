#pragma once
// Screen rectangles of interface elements, and whether two of them overlap.

#include "platform/ui/geometry.h"

namespace platform {
class RectTransform;
}

namespace talvyn {

class RectTransformExtensions {
 public:
  RectTransformExtensions() = delete;

  // From the element's world corners: the bottom-left corner and the spans to the opposite corners.
  static platform::Rect GetWorldRect(const platform::RectTransform& rect);
  // Centred on the element's world position, its size times its world scale.
  static platform::Rect WorldRect(const platform::RectTransform& rect);
  // The world rectangles share an area; touching at an edge is no overlap.
  static bool Overlaps(const platform::RectTransform& a, const platform::RectTransform& b);
};

}  // namespace talvyn
