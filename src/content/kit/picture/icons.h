#pragma once
// The interface's icons, built from shapes so that they stay crisp at any size and take any paint.

#include "content/kit/picture/picture.h"
#include "content/kit/picture/shapes.h"
#include "platform/math/color.h"

namespace talvyn::kit {

enum class IconKind {
  kArrowLeft,
  kArrowRight,
  kArrowUp,
  kArrowDown,
  kBack,
  kPlay,
  kStar,
  kGear,
  kWheel,
  kPaintCan,
  kLock,
  kFlag,  // the chequered finish flag: stage points earned on the road
  kBolt   // electricity
};

inline constexpr IconKind kAllIcons[] = {
    IconKind::kArrowLeft, IconKind::kArrowRight, IconKind::kArrowUp, IconKind::kArrowDown, IconKind::kBack,
    IconKind::kPlay,      IconKind::kStar,       IconKind::kGear,    IconKind::kWheel,     IconKind::kPaintCan,
    IconKind::kLock,      IconKind::kFlag,       IconKind::kBolt};

// The icon's shape filling a square `size` pixels a side around `centre`.
Shape IconShape(IconKind kind, glm::vec2 centre, float size);

// The icon alone on a clear square picture, in one colour (white lets the interface tint it).
Picture Icon(IconKind kind, int size, const platform::Color& colour = platform::kWhite);

}  // namespace talvyn::kit
