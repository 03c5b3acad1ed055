// The car controller's formulas on the cases where a slip in them would show.

#include "vehicle/controller/driving_aids.h"

#include <gtest/gtest.h>

namespace talvyn {
namespace {

constexpr float kDt = 0.01f;  // s

TEST(SmoothSteering, MovesAtTheSteerOrReleaseRateAndNeverPassesTheInput) {
  struct Case {
    float steering, input, velo, correction, expected;
  };
  // Standing, both rates are 1 / 0.1 s = 10 per second: 0.1 per step of 0.01 s.
  const Case cases[] = {
      {0, 1, 0, 0, 0.1f},          // away from the centre: steer rate
      {0.5f, 0, 0, 1, 0.4f},       // back to the centre from the same side: release rate, no correction
      {0.5f, 0.45f, 0, 1, 0.45f},  // stops at the input
      {-1, 1, 0, 1, -0.9f},        // full left to full right: the correction starts at 1
      {-0.5f, 1, 0, 1, -0.35f},    // half way to the centre it is 1.5
      {-0.01f, 1, 0, 1, 0.189f},   // at the centre nearly 2, and the steering crosses it
      {0.5f, -1, 0, 1, 0.35f},     // the same to the left
      {0, 1, 2, 0, 0.05f},         // at 2 m/s the steer time is 0.1 + 2 × 0.05 s
      {0.5f, 0, 2, 0, 0.45f},      // and the release time likewise
  };
  for (const Case& c : cases) {
    SteerTimes times;
    times.steerCorrectionFactor = c.correction;
    EXPECT_NEAR(SmoothSteering(c.steering, c.input, c.velo, kDt, times), c.expected, 1e-5f)
        << c.steering << " toward " << c.input;
  }
}

TEST(SmoothPedal, RisesAndFallsTowardTheInputAndFallsPastZeroWhenReleased) {
  EXPECT_NEAR(SmoothPedal(0, 1, false, kDt, 0.1f, 0.2f), 0.1f, 1e-6f);
  EXPECT_NEAR(SmoothPedal(0.95f, 1, false, kDt, 0.1f, 0.2f), 1, 1e-6f);
  EXPECT_NEAR(SmoothPedal(0.8f, 0.5f, false, kDt, 0.1f, 0.2f), 0.75f, 1e-6f);
  EXPECT_NEAR(SmoothPedal(0.52f, 0.5f, false, kDt, 0.1f, 0.2f), 0.5f, 1e-6f);
  EXPECT_NEAR(SmoothPedal(0.8f, 1, true, kDt, 0.1f, 0.2f), 0.75f, 1e-6f) << "a shift lifts the pedal";
  EXPECT_NEAR(SmoothPedal(0.02f, 0, false, kDt, 0.1f, 0.2f), -0.03f, 1e-6f) << "no floor";
}

TEST(SmoothPedal, AReleasedThrottleReachesZeroInItsReleaseTimeAndTheEngineGetsIdle) {
  float throttle = 1;
  for (int step = 0; step < 10; ++step) throttle = SmoothPedal(throttle, 0, false, kDt, 0.1f, 0.1f);
  EXPECT_NEAR(throttle, 0, 1e-5f);
  EXPECT_FLOAT_EQ(EngineThrottle({.throttle = throttle, .idlethrottle = 0.07f, .ratio = 10}), 0.07f);
}

TEST(SteerAssistance, LimitsBySlipFadesInAndCounterSteersPastFullSlip) {
  // Past the fade-in, a mean slip of 0.3 limits the steering to 0.7; the change is damped back.
  SteerAssistState s{.steering = 1, .steerTimer = 2};
  SteerAssistance(s, 0.3f, 0.02f, 1);
  EXPECT_FLOAT_EQ(s.maxSteer, 0.7f);
  EXPECT_FLOAT_EQ(s.oldSteering, 1);
  EXPECT_FLOAT_EQ(s.steeringVelo, -0.3f);
  EXPECT_NEAR(s.steering, 0.7f + 0.02f * -0.3f * -28, 1e-5f);
  EXPECT_FLOAT_EQ(s.steerTimer, 2);

  // In the first step of assistance the limit is still nearly 1.
  SteerAssistState fresh{.steering = 0.5f};
  SteerAssistance(fresh, 0.3f, 0.02f, 1);
  EXPECT_FLOAT_EQ(fresh.steerTimer, 0.02f);
  EXPECT_NEAR(fresh.maxSteer, 0.98f + 0.02f * 0.7f, 1e-6f);
  EXPECT_FLOAT_EQ(fresh.steering, 0.5f);

  // Slip past 1 either way sets a counter-steer of half the (negative) limit, against the slip.
  for (float slip : {1.5f, -1.5f}) {
    SteerAssistState drift{.steering = 0, .steerTimer = 2};
    SteerAssistance(drift, slip, 0.02f, 0.5f);
    const float target = slip > 0 ? -0.25f : 0.25f;
    EXPECT_NEAR(drift.steering, target + 0.02f * target * 0.5f * -28, 1e-5f) << slip;
  }
}

TEST(TractionLimit, CutsTheThrottleByTheSlipBeyondOne) {
  struct Case {
    float excess, maxThrottle;
    bool triggered;
  };
  const Case cases[] = {{0.5f, 1, false}, {1.05f, 1, false}, {1.5f, 0.5f, true}, {1.9f, 0.1f, true}, {2.5f, 0, true}};
  for (const Case& c : cases) {
    const AidLimit limit = TractionLimit(c.excess);
    EXPECT_NEAR(limit.maxThrottle, c.maxThrottle, 1e-6f) << c.excess;
    EXPECT_EQ(limit.triggered, c.triggered) << c.excess;
  }
}

TEST(DriftAngle, IsPositiveWhenTheCarMovesToTheRightOfItsNose) {
  const glm::vec3 forward(0, 0, 1), up(0, 1, 0);
  EXPECT_NEAR(DriftAngle(forward, up, {1, 0, 1}), 0.785398f, 1e-5f);
  EXPECT_NEAR(DriftAngle(forward, up, {-1, 5, 1}), -0.785398f, 1e-5f) << "climbing does not count";
  EXPECT_NEAR(DriftAngle(forward, up, {0, 0, 20}), 0, 1e-6f);
  EXPECT_EQ(DriftAngle(forward, up, {0, -3, 0}), 0) << "falling straight down has no drift";
}

TEST(Stability, BrakesTheFrontWheelOnTheSideOfTheDriftAndCutsTheThrottle) {
  // Drifting left: the left front wheel is braked by |a| × strength and the throttle cut likewise.
  const StabilityAction left = Stability(-0.2f, 0.3f, 1, 0.05f, 2);
  EXPECT_TRUE(left.brakeLeftFront && left.triggered);
  EXPECT_FALSE(left.brakeRightFront);
  EXPECT_NEAR(left.wheelBrake, 0.7f, 1e-6f);
  EXPECT_NEAR(left.maxThrottle, 0.6f, 1e-6f);

  const StabilityAction right = Stability(0.8f, 0.5f, 1, 0.05f, 2);
  EXPECT_TRUE(right.brakeRightFront && right.triggered);
  EXPECT_FLOAT_EQ(right.wheelBrake, 1) << "clamped";
  EXPECT_FLOAT_EQ(right.maxThrottle, 0.05f) << "never below idle";

  const StabilityAction straight = Stability(0.05f, 0.5f, 1, 0.05f, 2);
  EXPECT_FALSE(straight.triggered || straight.brakeLeftFront || straight.brakeRightFront);
  EXPECT_FLOAT_EQ(straight.maxThrottle, 1);
}

TEST(EngineThrottle, FollowsTheRevLimiterTheAidsAndTheIdle) {
  struct Case {
    EngineThrottleInputs in;
    float expected;
  };
  const Case cases[] = {
      {{.throttle = 0.8f, .maxThrottle = 0.5f, .ratio = 10}, 0.5f},
      {{.throttle = 0.8f, .maxThrottle = 0, .idlethrottle = 0.1f, .ratio = 10}, 0},  // traction cut, pedal down
      {{.throttle = 0.8f, .maxThrottle = 1, .maxThrottleInReverse = 0.4f, .ratio = -10}, 0.4f},
      {{.throttle = 0.8f, .maxThrottleInReverse = 0.4f, .ratio = 0}, 0.4f},  // neutral counts as reverse
      {{.throttle = 0.02f, .idlethrottle = 0.1f, .ratio = 10}, 0.1f},
      {{.throttle = 0.8f, .throttleInput = 1, .ratio = 10, .revLimiterTriggered = true}, 0},
      {{.throttle = 0.3f, .throttleInput = 1, .maxThrottle = 0.2f, .ratio = 10, .revLimiterReleased = true}, 1},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_FLOAT_EQ(EngineThrottle(cases[i].in), cases[i].expected) << i;
}

TEST(AbsReleases, ReleasesAtTheThresholdOfBackwardSlip) {
  EXPECT_TRUE(AbsReleases(-1, 0));
  EXPECT_FALSE(AbsReleases(-0.99f, 0));
  EXPECT_FALSE(AbsReleases(-1.2f, 0.5f));
  EXPECT_TRUE(AbsReleases(-1.5f, 0.5f));
  EXPECT_FALSE(AbsReleases(3, 0)) << "wheel spin is not locking";
}

}  // namespace
}  // namespace talvyn
