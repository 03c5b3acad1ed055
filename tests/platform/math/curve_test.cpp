#include "platform/math/curve.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using platform::CurveKey;
using platform::KeyedCurve;

TEST(Curve, StraightLinesThroughPointsHoldTheirEnds) {
  const std::vector<glm::vec2> points = {{1000, 100}, {3000, 200}, {6000, 50}};
  const struct {
    float x, y;
  } cases[] = {{0, 100}, {1000, 100}, {2000, 150}, {3000, 200}, {5000, 100}, {6000, 50}, {9000, 50}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(platform::EvaluateLinear(points, c.x), c.y) << c.x;
  EXPECT_EQ(platform::EvaluateLinear({}, 5), 0);
  const glm::vec2 one[] = {{2, 7}};
  EXPECT_EQ(platform::EvaluateLinear(one, 0), 7);
}

TEST(Curve, KeyedSegmentsFollowTheirSlopes) {
  // Slopes along the straight line between the keys reproduce the line.
  const KeyedCurve line({{0, 0, 2, 2}, {1, 2, 2, 2}});
  EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.5f);
  // Flat keys ease in and out: the middle is halfway, a quarter in is below a quarter.
  const KeyedCurve eased({{1, 1, 0, 0}, {0, 0, 0, 0}});  // given out of order
  EXPECT_EQ(eased.keys().front().time, 0);
  EXPECT_FLOAT_EQ(eased.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(eased.Evaluate(0.25f), 0.15625f);
  EXPECT_EQ(eased.Evaluate(-3), 0);
  EXPECT_EQ(eased.Evaluate(4), 1);
  // An infinite slope makes a step.
  const float step = std::numeric_limits<float>::infinity();
  const KeyedCurve stepped({{0, 3, 0, step}, {1, 5, 0, 0}});
  EXPECT_EQ(stepped.Evaluate(0.99f), 3);
  EXPECT_EQ(KeyedCurve().Evaluate(1), 0);
}

}  // namespace
