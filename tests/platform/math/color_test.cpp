/*
 * Converts colours between RGB, HSB and bytes, blends and tints them, and compares the results
 * with worked values. One table drives both HSB directions, so each row must hold as input and as
 * output. NearColor absorbs float error where the arithmetic is inexact; EXPECT_EQ is kept for
 * bytes and for a clamped end.
 */
#include "platform/math/color.h"

#include <gtest/gtest.h>

namespace {

using platform::Color;
using platform::Hsb;

testing::AssertionResult NearColor(const Color& actual, const Color& expected) {
  constexpr float kTolerance = 1e-5f;
  const bool near = std::abs(actual.r - expected.r) <= kTolerance && std::abs(actual.g - expected.g) <= kTolerance &&
                    std::abs(actual.b - expected.b) <= kTolerance && std::abs(actual.a - expected.a) <= kTolerance;
  if (near) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
                                     << ") is not (" << expected.r << ", " << expected.g << ", " << expected.b << ", "
                                     << expected.a << ")";
}

// The row 0.2, 0.4, 0.3 shows the sums: the spread is 0.2, saturation is 0.2 / 0.4 = 0.5, and with
// green largest the hue is (2 + (0.3 - 0.2) / 0.2) / 6 = 0.4166667.
TEST(Color, HsbFollowsTheStandardFormulasBothWays) {
  struct Case {
    Color rgb;
    Hsb hsb;
  } cases[] = {
      {{1, 0, 0, 1}, {0, 1, 1, 1}},
      {{1, 1, 0, 1}, {1 / 6.0f, 1, 1, 1}},
      {{0, 1, 0, 0.5f}, {2 / 6.0f, 1, 1, 0.5f}},
      {{0, 0, 1, 1}, {4 / 6.0f, 1, 1, 1}},
      {{1, 0, 1, 1}, {5 / 6.0f, 1, 1, 1}},
      {{0.5f, 0.25f, 0.25f, 1}, {0, 0.5f, 0.5f, 1}},
      {{0.2f, 0.4f, 0.3f, 0}, {0.4166667f, 0.5f, 0.4f, 0}},
      {{0.6f, 0.6f, 0.6f, 1}, {0, 0, 0.6f, 1}},  // grey: no hue, no saturation
      {{0, 0, 0, 1}, {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    const Hsb hsb = platform::ToHsb(c.rgb);
    // Hue, saturation and brightness travel in the r, g and b slots so that NearColor can compare
    // them; a failure message therefore prints hue first.
    EXPECT_TRUE(NearColor({hsb.h, hsb.s, hsb.b, hsb.a}, {c.hsb.h, c.hsb.s, c.hsb.b, c.hsb.a}))
        << c.rgb.r << " " << c.rgb.g << " " << c.rgb.b;
    EXPECT_TRUE(NearColor(platform::ToColor(c.hsb), c.rgb));
  }
  EXPECT_TRUE(NearColor(platform::ToColor(Hsb{1, 1, 1, 1}), {1, 0, 0, 1}));  // the hue bar's right end is red again
}

TEST(Color, BytesRoundHalvesToEvenAndClamp) {
  EXPECT_EQ(platform::ToColor32({0.5f, -1, 2, 1}), (platform::Color32{128, 0, 255, 255}));  // 127.5 -> 128
  int halves = 0;
  for (int k = 0; k < 255; ++k) {
    const float channel = (k + 0.5f) / 255;
    if (channel * 255 != k + 0.5f) continue;  // only channels that land exactly on a half
    ++halves;
    EXPECT_EQ(platform::ToColor32({channel, 0, 0, 1}).r, k % 2 == 0 ? k : k + 1) << k;
  }
  // Without this count the loop could skip every channel and still pass.
  EXPECT_GT(halves, 10);
  for (int byte = 0; byte < 256; ++byte) {
    const auto b = static_cast<std::uint8_t>(byte);
    // All four channels carry the same byte, so a loss in any one of them breaks the round trip.
    EXPECT_EQ(platform::ToColor32(platform::ToColor(platform::Color32{b, b, b, b})), (platform::Color32{b, b, b, b}));
  }
}

TEST(Color, LerpClampsAndTintMultiplies) {
  const Color from{0, 0, 0, 0};
  const Color to{1, 0.5f, 0.25f, 1};
  EXPECT_TRUE(NearColor(platform::Lerp(from, to, 0.5f), {0.5f, 0.25f, 0.125f, 0.5f}));
  // The factor 3 is clamped to 1, and the end must then be exact, not merely near.
  EXPECT_EQ(platform::Lerp(from, to, 3), to);
  EXPECT_TRUE(NearColor(to * Color{0.5f, 0.5f, 1, 0.5f}, {0.5f, 0.25f, 0.25f, 0.5f}));
  EXPECT_TRUE(NearColor(to * 0.7f + to * 0.3f, to));
}

}  // namespace
