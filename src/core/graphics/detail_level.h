#pragma once
// The rules of the adaptive detail level (1 to 100): how it follows the frame rate and what it decides.

#include <optional>

#include "platform/math/color.h"

namespace talvyn {

inline constexpr int kLowestDetail = 1;
inline constexpr int kHighestDetail = 100;

// The level asked for at frame rate `fps`, before clamping; none between 40 and 55 frames per second, where
// the level is left alone.
std::optional<int> AskedDetailLevel(float fps, int level);

// Lights cast shadows (when the player allows them at all) above this level, and fog may show above this one.
inline constexpr int kShadowsAboveLevel = 90;
inline constexpr int kFogAboveLevel = 50;
// A drop by more than this many levels at once halves the road traffic.
inline constexpr int kTrafficCutDrop = 20;

// The cut distance of level `level`: from `near_distance` at 0 to `far_distance` at 100 and above (m).
float CutDistance(float near_distance, float far_distance, int level);

// The frame-rate counter's tint: red below 20, yellow below 30, white from 30.
platform::Color CounterColor(float fps);

}  // namespace talvyn
