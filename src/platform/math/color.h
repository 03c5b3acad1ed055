#pragma once
// Colours: linear floats 0..1 with alpha, as materials and the interface take them.

#include <cstdint>

namespace platform {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  friend bool operator==(const Color&, const Color&) = default;

  // Tinting: channel by channel, alpha included.
  friend Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend Color operator*(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
  friend Color operator*(float k, const Color& c) { return c * k; }
  friend Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
};

inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// x at t = 0, y at t = 1, alpha included; t is clamped to 0..1.
Color Lerp(const Color& x, const Color& y, float t);

// Four 8-bit channels, as pictures, packed colours and colour texts hold them.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;

  friend bool operator==(const Color32&, const Color32&) = default;
};

// Each channel clamped to 0..1, times 255, rounded to the nearest byte with halves to even.
Color32 ToColor32(const Color& color);
// Each byte divided by 255.
Color ToColor(const Color32& color);

// Hue, saturation, brightness and alpha, each 0..1 (hue 1 is red again, like hue 0).
struct Hsb {
  float h = 0, s = 0, b = 0, a = 1;

  friend bool operator==(const Hsb&, const Hsb&) = default;
};

// The standard HSV formulas. A grey has hue 0 and saturation 0; black also brightness 0.
Hsb ToHsb(const Color& color);
Color ToColor(const Hsb& hsb);

}  // namespace platform
