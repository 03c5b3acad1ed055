#pragma once
// The small formulas of the player's input: the steering buttons' ramps, the steering of each mode, the speed
// limit, the light modes and the H-shifter's gates.

#include <array>
#include <span>
#include <string_view>

namespace talvyn {

// A steering button's ramp after one frame of `dt` seconds: holding it takes 2.5 s to full lock, letting go
// brings it back from full lock in 1 s.
float RampSteerButton(float ramp, bool pressed, float dt);

// The steering of the buttons: right minus left, scaled by `k` and held within -1..1.
float ButtonsSteering(float leftRamp, float rightRamp, float k);

// Whether the accelerator may pull at this speed: below `veloLimit` km/h, or always when it is 0 or less.
bool BelowSpeedLimit(float veloKmh, float veloLimit);

// The light mode after `mode`: 0, 1, 2, 3 and round again.
int NextLightMode(int mode);

// What each light mode switches on.
struct CarLights {
  bool dash = false;  // the dashboard's glow and the glow objects
  bool near = false;  // low beam
  bool far = false;   // high beam
};
CarLights LightsOfMode(int mode);

// The H-shifter's gates in the order they are read, and the gear each selects (0 reverse, 1 neutral, 2 and
// up the forward gears).
inline constexpr std::array<std::string_view, 8> kShifterGates = {"reverse", "neutral", "first", "second",
                                                                  "third",   "fourth",  "fifth", "sixth"};
// The gear of the first gate held; neutral with none, as a lever that rests in the middle.
int ShifterGear(std::span<const bool, kShifterGates.size()> held);

}  // namespace talvyn
