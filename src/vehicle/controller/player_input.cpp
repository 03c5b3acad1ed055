/*
 * Pure functions that keep no state: the caller holds each ramp and the light mode and passes them
 * back in next time. The two ramps stay within 0..1, and their difference makes the steering.
 */
#include "vehicle/controller/player_input.h"

#include <algorithm>

namespace talvyn {

namespace {

constexpr float kButtonRise = 0.4f;  // of full lock per second while held
constexpr float kButtonFall = 1;     // of full lock per second once let go
constexpr int kLightModes = 4;
constexpr int kNeutralGear = 1;

}  // namespace

float RampSteerButton(float ramp, bool pressed, float dt) {
  return pressed ? std::min(ramp + kButtonRise * dt, 1.0f) : std::max(ramp - kButtonFall * dt, 0.0f);
}

float ButtonsSteering(float leftRamp, float rightRamp, float k) {
  return std::clamp((rightRamp - leftRamp) * k, -1.0f, 1.0f);
}

bool BelowSpeedLimit(float veloKmh, float veloLimit) { return veloLimit <= 0 || veloKmh < veloLimit; }

int NextLightMode(int mode) {
  const int next = mode + 1;
  return next >= kLightModes ? 0 : next;
}

CarLights LightsOfMode(int mode) {
  switch (mode) {
    case 1:
      return {.dash = true};
    case 2:
      return {.dash = true, .near = true};
    case 3:
      return {.dash = true, .far = true};
    // Mode 0 and numbers outside the cycle leave everything off.
    default:
      return {};
  }
}

int ShifterGear(std::span<const bool, kShifterGates.size()> held) {
  for (std::size_t gate = 0; gate < held.size(); ++gate) {
    // The gate's index is the gear itself, and the lowest one held wins: reverse and first
    // together give 0.
    if (held[gate]) return static_cast<int>(gate);
  }
  return kNeutralGear;
}

}  // namespace talvyn
