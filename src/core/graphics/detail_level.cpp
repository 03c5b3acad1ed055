/*
 * Pure rules without state: the caller passes in the frame rate and level and applies what comes
 * back, clamping the asked level itself.
 */
#include "core/graphics/detail_level.h"

#include <algorithm>
#include <array>

namespace talvyn {

namespace {

struct Band {
  float below_fps;
  int change;
};

// Below 40 frames per second the level falls, fast; from 40 to 55 it stays; above 55 it rises slowly.
constexpr std::array<Band, 4> kFallingBands{{{10, -30}, {20, -20}, {30, -10}, {40, 0}}};
constexpr float kSteadyUpToFps = 55;
constexpr int kRise = 1;

constexpr platform::Color kSlowCounter{1, 0, 0, 1};
constexpr platform::Color kMiddlingCounter{1, 235 / 255.f, 4 / 255.f, 1};
constexpr float kSlowFps = 20;
constexpr float kMiddlingFps = 30;

}  // namespace

std::optional<int> AskedDetailLevel(float fps, int level) {
  // The bands must stay in ascending order, as the first match wins: 25 fps at level 60 matches 30
  // and asks for 50. From 30 up to 40 the level itself comes back, not none, so the caller still
  // applies it.
  for (const Band& band : kFallingBands) {
    if (fps < band.below_fps) return level + band.change;
  }
  if (fps > kSteadyUpToFps) return level + kRise;
  return std::nullopt;
}

float CutDistance(float near_distance, float far_distance, int level) {
  const float share = std::clamp(static_cast<float>(level) / 100.f, 0.f, 1.f);
  return near_distance + share * (far_distance - near_distance);
}

platform::Color CounterColor(float fps) {
  if (fps < kSlowFps) return kSlowCounter;
  if (fps < kMiddlingFps) return kMiddlingCounter;
  return platform::kWhite;
}

}  // namespace talvyn
