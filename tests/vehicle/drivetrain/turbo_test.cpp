/*
 * Checks the turbo's boost calculation stage by stage, with plain numbers in and out. An engine
 * speed gives a boost from the built-in knees or from a part's curve, TargetBoost turns it into a
 * target by gear and accelerator, and SpoolBoost moves the actual boost towards that. The previous
 * value is passed in by the caller, and some inputs hand it back unchanged.
 */
#include "vehicle/drivetrain/turbo.h"

#include <gtest/gtest.h>

#include <vector>

namespace talvyn {
namespace {

TEST(TurboKnees, ScaleWithTheEnginesCapacity) {
  const TurboKnees reference = BuiltInTurboKnees(1.6f, 1.6f, 6000);
  EXPECT_FLOAT_EQ(reference.turbo_start_rpm, 3000);
  EXPECT_FLOAT_EQ(reference.turbo_end_rpm, 5700);
  // Twice the reference capacity halves the starting knee: 3000 * 1.6 / 3.2 = 1500.
  EXPECT_FLOAT_EQ(BuiltInTurboKnees(1.6f, 3.2f, 6000).turbo_start_rpm, 1500);  // a bigger engine boosts early
}

TEST(BuiltInBoost, RampsToHalfThenClimbsToThePeakAndFallsBeyond) {
  const TurboKnees knees{3000, 5700};
  // 0.33 matches no other expected boost, so getting it back shows that the previous value was
  // kept.
  const float peak = 1.2f, previous = 0.33f;
  struct Case {
    float rpm, boost;
  };
  // Between the knees boost climbs from half the peak: 4350 is midway, so 0.6 + 0.6 / 2 = 0.9. A
  // tenth past the end knee, at 6270, a tenth of the peak is lost.
  const Case cases[] = {
      {1000, 0},    {1899, 0},     {1900, previous},  // exactly at the ramp's foot the last value stays
      {2900, 0.6f}, {3000, 0.66f},                    // the ramp overshoots half the peak by a tenth at the knee
      {4350, 0.9f}, {5700, peak},  {6270, peak * 0.9f},
  };
  for (const Case& c : cases) EXPECT_NEAR(BuiltInBoost(c.rpm, knees, peak, previous), c.boost, 1e-5f) << c.rpm;
}

TEST(PartBoost, ReadsThePartsCurveBetweenItsPointsAndKeepsThePreviousTargetElsewhere) {
  const std::vector<glm::vec2> curve{{2000, 0.2f}, {4000, 1}, {6000, 0.8f}};
  // Halfway between 0.2 and 1. The 9 lies far off the curve, so it shows up if returned.
  EXPECT_FLOAT_EQ(PartBoost(curve, 3000, 9), 0.6f);
  EXPECT_FLOAT_EQ(PartBoost(curve, 3999, 9), 0.9996f);
  EXPECT_FLOAT_EQ(PartBoost(curve, 4000, 9), 9);  // exactly at a point: unlike the torque curve, no value
  EXPECT_FLOAT_EQ(PartBoost(curve, 1500, 0.1f), 0.1f);
  EXPECT_FLOAT_EQ(PartBoost(curve, 6500, -1), -1);
}

TEST(TargetBoost, FollowsTheCurveOnTheAcceleratorAndDumpsWhenItIsReleased) {
  EXPECT_FLOAT_EQ(TargetBoost({3, true}, 1, 0), 1);
  EXPECT_FLOAT_EQ(TargetBoost({1, true}, 1, 0), 0.05f);  // neutral
  EXPECT_FLOAT_EQ(TargetBoost({0, false}, 1, 0.7f), -0.8f);
  EXPECT_FLOAT_EQ(TargetBoost({2, false}, 1, 0.7f), -1);
  EXPECT_FLOAT_EQ(TargetBoost({1, false}, 1, 0.7f), 0.7f);  // neutral, accelerator up: unchanged

  // The current boost must be above 0.5 and the last argument false; a positive target asks for no
  // blow-off.
  EXPECT_TRUE(WantsBlowOff(-1, 0.6f, false));
  EXPECT_FALSE(WantsBlowOff(-1, 0.5f, false));
  EXPECT_FALSE(WantsBlowOff(-1, 0.6f, true));
  EXPECT_FALSE(WantsBlowOff(0.2f, 0.6f, false));
}

TEST(SpoolBoost, ApproachesTheTargetAtTheSpoolSpeedWithoutOvershooting) {
  EXPECT_FLOAT_EQ(SpoolBoost(0, 1, 2, 0.02f), 0.04f);
  EXPECT_FLOAT_EQ(SpoolBoost(0.8f, -1, 2, 0.02f), 0.8f - 1.8f * 0.04f);
  // Speed times step is 4 here, so the move is capped at the whole gap.
  EXPECT_FLOAT_EQ(SpoolBoost(0, 1, 200, 0.02f), 1);
  float boost = 0;
  // Each step closes 2 * 0.02 = 4% of the remaining gap.
  for (int step = 0; step < 500; ++step) boost = SpoolBoost(boost, 1, 2, 0.02f);
  EXPECT_NEAR(boost, 1, 1e-4f);
}

}  // namespace
}  // namespace talvyn
