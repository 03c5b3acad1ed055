/*
 * Checks rounding to whole numbers and to decimals, where halves go to the even neighbour, for
 * float and double alike.
 */
#include "platform/math/rounding.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

// Values outside int stop at its limits, so 3e9 gives INT_MAX, and NaN gives 0.
TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  struct Case {
    float value;
    int rounded;
  } cases[] = {{0.5f, 0},          {1.5f, 2},       {2.5f, 2},        {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},
               {-2.5f, -2},        {2.49f, 2},      {2.51f, 3},       {10.5f, 10}, {7.5f, 8},  {5.5f, 6},
               {1e9f, 1000000000}, {3e9f, INT_MAX}, {-3e9f, INT_MIN}, {NAN, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(platform::RoundToInt(c.value), c.rounded) << c.value;
    EXPECT_EQ(platform::RoundToInt(static_cast<double>(c.value)), c.rounded) << c.value;
  }
  EXPECT_EQ(platform::RoundHalfEven(2.5f), 2.0f);
  // This is 2^23 + 1, where floats are 1 apart: adding 0.5 and flooring would give 8388610.
  EXPECT_EQ(platform::RoundHalfEven(8388609.0f), 8388609.0f);  // odd and whole: nothing to round
  EXPECT_EQ(platform::RoundHalfEven(-3.5), -4.0);
}

TEST(Rounding, ToDecimalsSplitsHalvesOnTheScaledValue) {
  EXPECT_DOUBLE_EQ(platform::RoundToDecimals(0.125, 2), 0.12);
  EXPECT_DOUBLE_EQ(platform::RoundToDecimals(0.145, 2), 0.14);
  // 0.375 scales to exactly 37.5, whose even neighbour is 38.
  EXPECT_DOUBLE_EQ(platform::RoundToDecimals(0.375, 2), 0.38);
  EXPECT_DOUBLE_EQ(platform::RoundToDecimals(0.4567, 3), 0.457);
  EXPECT_DOUBLE_EQ(platform::RoundToDecimals(2.5, 0), 2.0);
  // A negative count acts as 0 decimals; rounding to tens would give 0.
  EXPECT_DOUBLE_EQ(platform::RoundToDecimals(3.5, -1), 4.0);
}

TEST(Rounding, FloorAndCeil) {
  // Flooring goes down, not towards zero, which would give 0.
  EXPECT_EQ(platform::FloorToInt(-0.5f), -1);
  EXPECT_EQ(platform::CeilToInt(4.001f), 5);
}

}  // namespace
