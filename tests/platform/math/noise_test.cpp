/*
 * Walks PerlinNoise over a 200 by 200 grid and judges the extremes once, after the loops.
 */
#include "platform/math/noise.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Noise, PerlinStaysInZeroToOneAndChangesSmoothly) {
  float lowest = 1, highest = 0;
  for (int i = 0; i < 200; ++i) {
    for (int j = 0; j < 200; ++j) {
      const float x = i * 0.173f - 10, y = j * 0.119f + 500;
      const float n = platform::PerlinNoise(x, y);
      lowest = std::min(lowest, n);
      highest = std::max(highest, n);
      // A step of 0.01 may move the value by less than 0.05, which rules out jumps between cells.
      EXPECT_LT(std::abs(platform::PerlinNoise(x + 0.01f, y) - n), 0.05f);
    }
  }
  EXPECT_GE(lowest, 0);
  EXPECT_LE(highest, 1);
  EXPECT_LT(lowest, 0.2f);  // it does use the range
  EXPECT_GT(highest, 0.8f);
  EXPECT_EQ(platform::PerlinNoise(3, -7), 0.5f);
}

}  // namespace
