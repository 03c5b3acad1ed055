#pragma once
// Small float helpers in the game's conventions: blends clamp their factor, angles are degrees.

#include <algorithm>
#include <cmath>

namespace platform {

inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

inline float Clamp(float value, float min, float max) { return std::max(min, std::min(value, max)); }
inline int Clamp(int value, int min, int max) { return std::max(min, std::min(value, max)); }
inline float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// -1, 0 or 1; zero has no sign.
inline float Sign(float value) { return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f); }

// a at t = 0, b at t = 1; t is clamped to 0..1.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// Where value lies between a and b, clamped to 0..1; 0 when a and b coincide.
inline float InverseLerp(float a, float b, float value) { return a == b ? 0.0f : Clamp01((value - a) / (b - a)); }

// Steps from current towards target by at most max_delta, never past it. A negative step moves away.
inline float MoveTowards(float current, float target, float max_delta) {
  if (std::abs(target - current) <= max_delta) return target;
  return current + Sign(target - current) * max_delta;
}

// value wrapped into [0, length).
inline float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  return wrapped >= length ? 0.0f : wrapped;
}

// The shortest turn from current to target, in -180..180 degrees.
inline float DeltaAngle(float current, float target) {
  const float delta = Repeat(target - current, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}

// Blends two angles along the shorter way round; t is clamped to 0..1.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

}  // namespace platform
