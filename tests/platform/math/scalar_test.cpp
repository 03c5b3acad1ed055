/*
 * Exercises the scalar helpers for blending, stepping and angles, then the vector helpers that
 * build directions, angles and limits. Exact comparison is used where a result must be the target
 * or a limit itself, and a tolerance where roots or trigonometry come in.
 */
#include "platform/math/scalar.h"

#include <gtest/gtest.h>

#include "platform/math/near.h"
#include "platform/math/vector.h"

namespace {

using math_test::Near;

TEST(Scalar, BlendsClampTheirFactor) {
  EXPECT_EQ(platform::Lerp(10, 20, 1.5f), 20);
  EXPECT_EQ(platform::Lerp(10, 20, -1), 10);
  EXPECT_EQ(platform::LerpUnclamped(10, 20, 1.5f), 25);
  EXPECT_EQ(platform::InverseLerp(10, 20, 12.5f), 0.25f);
  EXPECT_EQ(platform::InverseLerp(10, 20, 30), 1);
  // An empty range has no width to divide by, so the answer is 0 whatever the value.
  EXPECT_EQ(platform::InverseLerp(5, 5, 7), 0);
  EXPECT_TRUE(Near(platform::Lerp(glm::vec3(0), glm::vec3(2, 4, 6), 3), glm::vec3(2, 4, 6)));
}

TEST(Scalar, MoveTowardsStopsAtTheTargetAndANegativeStepMovesAway) {
  EXPECT_EQ(platform::MoveTowards(0, 1, 0.25f), 0.25f);
  EXPECT_EQ(platform::MoveTowards(0.9f, 1, 0.25f), 1);
  EXPECT_EQ(platform::MoveTowards(0, -1, 0.25f), -0.25f);
  // The step runs away from the target at 1, so it ends below the start.
  EXPECT_EQ(platform::MoveTowards(0, 1, -0.25f), -0.25f);

  const glm::vec3 target(0, 0, 10);
  EXPECT_TRUE(Near(platform::MoveTowards(glm::vec3(0), target, 4), glm::vec3(0, 0, 4)));
  // Only 1 is left and the step is 4, so the target itself comes back, without overshoot or
  // rounding.
  EXPECT_EQ(platform::MoveTowards(glm::vec3(0, 0, 9), target, 4), target);
  EXPECT_TRUE(Near(platform::MoveTowards(glm::vec3(0, 0, 9), target, -1), glm::vec3(0, 0, 8)));
}

TEST(Scalar, AnglesWrapTheShortWay) {
  // Differences land above -180 and up to 180: 0 to 181 becomes 181 - 360 = -179, while exactly
  // half a turn stays positive.
  struct Case {
    float from, to, delta;
  } cases[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 181, -179}, {-720, 30, 30}, {45, 45, 0}};
  for (const Case& c : cases) EXPECT_NEAR(platform::DeltaAngle(c.from, c.to), c.delta, 1e-4f) << c.from << " " << c.to;
  // 350 plus half of the 20 degree turn is 360; the result is not wrapped back to 0.
  EXPECT_NEAR(platform::LerpAngle(350, 10, 0.5f), 360, 1e-4f);
  EXPECT_EQ(platform::Repeat(-30, 360), 330);
  EXPECT_EQ(platform::Repeat(360, 360), 0);
  EXPECT_EQ(platform::Sign(0), 0);
  EXPECT_EQ(platform::Sign(-3), -1);
}

TEST(Vector, ShortVectorsHaveNoDirectionAndNoAngle) {
  // The cut-off for a usable length lies between this 1e-5 and the 2e-5 below.
  EXPECT_EQ(platform::Normalized(glm::vec3(1e-5f, 0, 0)), glm::vec3(0));
  EXPECT_TRUE(Near(platform::Normalized(glm::vec3(2e-5f, 0, 0)), platform::kRight));
  EXPECT_EQ(platform::Normalized(glm::vec2(0)), glm::vec2(0));
  EXPECT_EQ(platform::Angle(glm::vec3(0), platform::kUp), 0);
  EXPECT_NEAR(platform::Angle(platform::kRight, platform::kForward * 7.0f), 90, 1e-4f);
  EXPECT_NEAR(platform::Angle(platform::kUp, -platform::kUp), 180, 1e-4f);
  EXPECT_NEAR(platform::Angle(glm::vec2(1, 0), glm::vec2(1, 1)), 45, 1e-4f);
}

TEST(Vector, PlaneProjectionAndLengthLimit) {
  // The normal has length 2, so a projection that took it for a unit vector would remove too much.
  EXPECT_TRUE(Near(platform::ProjectOnPlane(glm::vec3(3, 4, 5), platform::kUp * 2.0f), glm::vec3(3, 0, 5)));
  EXPECT_TRUE(Near(platform::ClampLength(glm::vec3(0, 3, 4), 2.5f), glm::vec3(0, 1.5f, 2)));
  EXPECT_EQ(platform::ClampLength(glm::vec3(0, 3, 4), 6), glm::vec3(0, 3, 4));
}

}  // namespace
