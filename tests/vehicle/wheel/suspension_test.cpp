/*
 * Checks the suspension and wheel formulas as free functions, each fed with plain numbers.
 * Expected values are mostly written out as the formula's own terms, so a failure shows which term
 * has moved.
 */
#include "vehicle/wheel/suspension.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace talvyn::suspension;

TEST(Damper, IsLinearUpToTheTransitionSpeedAndSofterAbove) {
  const DamperRates rates{.bump = 4000, .rebound = 3000, .fastBumpFactor = 0.3f, .fastReboundFactor = 0.5f};
  struct Case {
    float v, force;
  };
  // Above 0.3 m/s only the excess is softened, so the force has no jump at the transition: 0.5
  // gives 1200 + 240 = 1440 N, and -0.5 gives -(900 + 300) = -1200 N.
  for (const Case& c : {Case{0.1f, 400}, Case{0.3f, 0.3f * 4000}, Case{0.5f, 1200 + 0.2f * 4000 * 0.3f}, Case{0, 0},
                        Case{-0.1f, -300}, Case{-0.5f, -0.2f * 3000 * 0.5f - 900}}) {
    EXPECT_NEAR(DamperForce(c.v, 0.3f, rates), c.force, 1e-3f) << c.v;
  }
}

TEST(TireStiffness, FollowsSizeAndPressureWithALateralFloor) {
  const TireStiffness s = TireStiffnessOf(0.34f, 0.2499f, 0.2f, 200, 200, 50);
  // The sidewall is 0.34 - 0.2499 = 0.0901 m, which makes the stiffness about 151000 N/m. The
  // damping below is 0.6 of the critical value for a mass of 50.
  EXPECT_NEAR(s.vertical, (0.34f / 0.2499f) * 0.25f * 0.2f * 200000 / 0.0901f, 1);
  EXPECT_NEAR(s.damping, 0.6f * 2 * std::sqrt(50 * s.vertical), 1e-2f);
  // 1 − 0.0901 / 0.2 = 0.5495 of a 0.2 m wide tyre at 248 kPa.
  EXPECT_NEAR(s.lateral, 0.5495f * 0.2f * 4 * 248000, 5);
  EXPECT_FLOAT_EQ(s.longitudinal, 4 * s.lateral);

  // Sidewall 0.19 of a 0.2 wide tyre: 0.05 × 0.2 × 4 × 248000 ≈ 9920 N/m is raised to the floor.
  const TireStiffness soft = TireStiffnessOf(0.34f, 0.15f, 0.2f, 200, 200, 50);
  EXPECT_FLOAT_EQ(soft.lateral, 20000);
  EXPECT_FLOAT_EQ(soft.longitudinal, 80000);

  // Without pressure the 20000 floor does not apply, so a flat tyre has no sideways stiffness at
  // all.
  const TireStiffness flat = TireStiffnessOf(0.34f, 0.2499f, 0.2f, 0, 200, 50);
  EXPECT_EQ(flat.lateral, 0);
  EXPECT_EQ(flat.longitudinal, 0);
}

TEST(TirePressure, GripFallsWithUnderInflationDownToHalf) {
  struct Case {
    float pressure, factor, grip;
  };
  // 66.7 / 200 = 0.33 is held at 0.5, the same as for 100. Over-inflation raises the factor to 2,
  // but grip stays at 1.
  for (const Case& c :
       {Case{100, 0.5f, std::sqrt(0.5f)}, Case{200.0f / 3, 0.5f, std::sqrt(0.5f)}, Case{400, 2, 1}, Case{200, 1, 1}}) {
    const PressureGrip g = PressureGripOf(c.pressure, 200);
    EXPECT_FLOAT_EQ(g.pressureFactor, c.factor) << c.pressure;
    EXPECT_FLOAT_EQ(g.gripPressure, c.grip) << c.pressure;
  }
}

TEST(WheelSpin, FrictionStopsButNeverReversesAndTheFilterKeepsMostOfTheOldSpin) {
  EXPECT_FLOAT_EQ(AfterFriction(10, 3), 7);
  EXPECT_FLOAT_EQ(AfterFriction(-10, 3), -7);
  EXPECT_EQ(AfterFriction(2, 3), 0);
  EXPECT_EQ(AfterFriction(-2, 3), 0);
  EXPECT_FLOAT_EQ(FilteredSpin(20, 10, 1), 11.5f);  // 15 % of the change at a 0.02 s step
  // The new spin's share is 1 - 0.85 × 0.5 = 0.575, giving 10 + 5.75. With a scalar of 2 that
  // would turn negative, so the share stays at 15 %.
  EXPECT_FLOAT_EQ(FilteredSpin(20, 10, 0.5f), 15.75f);
  EXPECT_FLOAT_EQ(FilteredSpin(20, 10, 2), 11.5f);
}

TEST(BumpStop, StiffensWithTheWheelsWeightAndDampsTheCompressionSpeed) {
  // 1200 kg on two axles of two wheels at a 0.02 s step: k = 32 × 300 × 9.81 × 1 × 2.
  const float k = 32 * 300 * 9.81f * 2;
  // The stop already pushes at zero compression, as if 0.01 m deep: k = 188352 gives about 1884 N.
  EXPECT_NEAR(BumpStopForce(0, 300, 9.81f, 1, 2, 0), 0.01f * k, 0.01f);
  // 0.02 + 0.01 m of depth gives about 5651 N, and the damping at 1 m/s adds about 15034 N.
  EXPECT_NEAR(BumpStopForce(0.02f, 300, 9.81f, 1, 2, 1), 0.03f * k + 2 * std::sqrt(300 * k), 0.1f);
  // At a 0.01 s step the scalar is 2: the stiffness is capped, the damping doubles.
  EXPECT_NEAR(BumpStopForce(0, 300, 9.81f, 2, 2, 1), 0.01f * k + 4 * std::sqrt(300 * k), 0.1f);
}

}  // namespace
