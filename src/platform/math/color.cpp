/*
 * Blends colours and converts them between floats, bytes and HSB. The byte conversion clamps its
 * channels, while ToHsb takes them as they come. Hue is worked out in sixths of the circle both
 * ways: the largest channel places it, and on the way back the sixth decides which channel is
 * largest.
 */
#include "platform/math/color.h"

#include <algorithm>
#include <cmath>

#include "platform/math/rounding.h"
#include "platform/math/scalar.h"

namespace platform {

namespace {

constexpr float kByteMax = 255.0f;

// Clamping first keeps the cast in range: 1.2 gives 255, and 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * kByteMax)); }
float FromByte(std::uint8_t byte) { return static_cast<float>(byte) / kByteMax; }

// The hue, in sixths of the circle, of a colour whose largest channel exceeds its smallest by `spread`.
float HueSixths(const Color& c, float largest, float spread) {
  // Adding 6 before fmod keeps hues just below red positive: (1, 0, 0.5) gives -0.5, then 5.5.
  if (largest == c.r) return std::fmod((c.g - c.b) / spread + 6.0f, 6.0f);
  if (largest == c.g) return (c.b - c.r) / spread + 2.0f;
  return (c.r - c.g) / spread + 4.0f;
}

}  // namespace

Color Lerp(const Color& x, const Color& y, float t) {
  const float k = Clamp01(t);
  return {LerpUnclamped(x.r, y.r, k), LerpUnclamped(x.g, y.g, k), LerpUnclamped(x.b, y.b, k),
          LerpUnclamped(x.a, y.a, k)};
}

Color32 ToColor32(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }
Color ToColor(const Color32& color) {
  return {FromByte(color.r), FromByte(color.g), FromByte(color.b), FromByte(color.a)};
}

Hsb ToHsb(const Color& color) {
  const float largest = std::max({color.r, color.g, color.b});
  const float spread = largest - std::min({color.r, color.g, color.b});
  Hsb hsb{0.0f, 0.0f, largest, color.a};
  // Greys and black leave before the divisions by spread and largest.
  if (spread <= 0.0f || largest <= 0.0f) return hsb;
  hsb.s = spread / largest;
  hsb.h = HueSixths(color, largest, spread) / 6.0f;
  return hsb;
}

Color ToColor(const Hsb& hsb) {
  const float sixths = Repeat(hsb.h, 1.0f) * 6.0f;
  // Should rounding bring sixths to 6, sector 5 with f = 1 still gives red.
  const int sector = std::min(static_cast<int>(sixths), 5);
  const float f = sixths - static_cast<float>(sector);
  const float v = hsb.b;
  // p is the lowest channel, q falls and t rises across the sector. Hue 0.25 at full saturation
  // and brightness gives sector 1, f 0.5 and (0.5, 1, 0).
  const float p = v * (1.0f - hsb.s);
  const float q = v * (1.0f - hsb.s * f);
  const float t = v * (1.0f - hsb.s * (1.0f - f));
  switch (sector) {
    case 0:
      return {v, t, p, hsb.a};
    case 1:
      return {q, v, p, hsb.a};
    case 2:
      return {p, v, t, hsb.a};
    case 3:
      return {p, q, v, hsb.a};
    case 4:
      return {t, p, v, hsb.a};
    default:
      return {v, p, q, hsb.a};
  }
}

}  // namespace platform
