#pragma once
// The look every kit widget shares: one type scale, one spacing grid, one palette, and the smallest size a
// thumb can hit. All sizes are canvas units of a page laid out 720 units tall (about 0.1 mm each on a phone
// held sideways, so 72 units are some 7 mm).

#include "platform/math/color.h"

namespace talvyn::kit::style {

// The spacing grid: every gap, padding and size is a whole number of steps.
inline constexpr float kStep = 8;
inline constexpr float kGap = 2 * kStep;      // between neighbours
inline constexpr float kPadding = 3 * kStep;  // inside a panel's edge
// The smallest height or width of anything a finger presses.
inline constexpr float kTouch = 9 * kStep;
inline constexpr float kTouchLarge = 11 * kStep;  // a page's main action
// From one row of a list or a form to the next: a touch target and a step between.
inline constexpr float kRowStep = kTouch + kStep;

// The type scale, each about a fifth larger than the one below.
inline constexpr int kCaption = 18;
inline constexpr int kBody = 22;
inline constexpr int kHeading = 26;
inline constexpr int kTitle = 36;

inline constexpr platform::Color kPanelFace{0.11f, 0.13f, 0.17f, 0.92f};
inline constexpr platform::Color kRaised{0.24f, 0.28f, 0.36f, 1};  // buttons, rows, tracks
inline constexpr platform::Color kAccent{0.97f, 0.57f, 0.13f, 1};
inline constexpr platform::Color kField{0.93f, 0.94f, 0.96f, 1};
inline constexpr platform::Color kText{0.94f, 0.95f, 0.97f, 1};
inline constexpr platform::Color kMuted{0.64f, 0.68f, 0.76f, 1};
inline constexpr platform::Color kInk{0.09f, 0.1f, 0.12f, 1};

}  // namespace talvyn::kit::style
