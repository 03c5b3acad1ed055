/*
 * Checks the helper formulas of the tyre model one at a time, with plain numbers and no wheel or
 * world. The cases sit on both sides of each limit, where a curve is held, floored or scaled.
 */
#include "vehicle/tyre/tyre_curves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace talvyn;
using namespace talvyn::tyre;

TEST(PseudoAtan, StaysNearTheArctangentAndIsOdd) {
  for (float x : {0.0f, 0.1f, 0.5f, 1.0f, 2.0f, 10.0f, 1000.0f}) {
    EXPECT_NEAR(PseudoAtan(x), std::atan(x), 0.02f) << x;
    EXPECT_FLOAT_EQ(PseudoAtan(-x), -PseudoAtan(x));
  }
}

TEST(CurveLoad, StopsAt20kNAndScalesGripUpToTwice) {
  struct Case {
    float newtons, load, scale;
  };
  // Load beyond 20 kN turns into scale: 30 / 20 = 1.5, while 50 / 20 = 2.5 is held at 2.
  for (const Case& c :
       {Case{0, 0, 1}, Case{5000, 5, 1}, Case{20000, 20, 1}, Case{30000, 20, 1.5f}, Case{50000, 20, 2}}) {
    const LoadInCurves l = CurveLoad(c.newtons);
    EXPECT_FLOAT_EQ(l.load, c.load) << c.newtons;
    EXPECT_FLOAT_EQ(l.scale, c.scale) << c.newtons;
  }
}

TEST(LookupIdeal, InterpolatesBetweenHalfKilonewtonEntriesAndHoldsTheEnds) {
  std::vector<float> table(20);
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<float>(i + 1);  // entry = 2 × its load
  struct Case {
    float load, ideal;
  };
  // Entry 0 stands for 0.5 kN, so 1.25 kN lies midway between entries 1 and 2, giving 2.5. Loads
  // of 0.3 and 12 lie outside the table and take its first and last entries.
  for (const Case& c :
       {Case{0.3f, 1}, Case{0.5f, 1}, Case{1.25f, 2.5f}, Case{9.75f, 19.5f}, Case{10, 20}, Case{12, 20}}) {
    EXPECT_FLOAT_EQ(LookupIdeal(table, c.load), c.ideal) << c.load;
  }
}

TEST(Relaxation, HasAStepFloorAndStretchesAbove50KmH) {
  EXPECT_FLOAT_EQ(RelaxationLength(0.001f, 0.35f, 1, 0), 0.35f);
  EXPECT_FLOAT_EQ(RelaxationLength(0.01f, 0.35f, 1, 0), 1);
  EXPECT_FLOAT_EQ(RelaxationLength(0.001f, 0.35f, 0.5f, 0), 0.175f);
  EXPECT_FLOAT_EQ(RelaxationLength(0.01f, 0.35f, 1, 40), 1);
  // 100 / 50 doubles the length; at 40 the factor stays 1 and does not shrink it.
  EXPECT_FLOAT_EQ(RelaxationLength(0.01f, 0.35f, 1, 100), 2);
}

TEST(RearSlipAngle, IsEnlargedAtSmallAnglesOnRearWheelsOnly) {
  EXPECT_FLOAT_EQ(RearSlipAngleDivisor(0, 8, 0.5f, true), 0.5f);
  // The divisor climbs from 0.5 at zero to 1 at half of the 8 degrees, so 2 gives 0.75. A divisor
  // of 0.5 doubles the slip angle.
  EXPECT_FLOAT_EQ(RearSlipAngleDivisor(2, 8, 0.5f, true), 0.75f);
  EXPECT_FLOAT_EQ(RearSlipAngleDivisor(-4, 8, 0.5f, true), 1);
  EXPECT_FLOAT_EQ(RearSlipAngleDivisor(0, 8, 0.5f, false), 1);
}

TEST(Curves, LateralCamberTermFadesInAndAlwaysLowersTheOffset) {
  const float still = LateralShift(kBaseA, 4, 5, 0);
  EXPECT_FLOAT_EQ(still, kBaseA[12] * 4 + kBaseA[13]);
  const float rolling = LateralShift(kBaseA, 4, 5, 1);
  EXPECT_FLOAT_EQ(rolling, still - kBaseA[11] * 4 * 5);
  // Camber of either sign gives the same shift, because its size is what is subtracted.
  EXPECT_FLOAT_EQ(LateralShift(kBaseA, 4, -5, 1), rolling);
  EXPECT_FLOAT_EQ(LateralShift(kBaseA, 4, 5, 0.005f), still - kBaseA[11] * 4 * 2.5f);
}

}  // namespace
