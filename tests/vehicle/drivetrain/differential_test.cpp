#include "vehicle/drivetrain/differential.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "vehicle/drivetrain/engine_formulas.h"

namespace talvyn {
namespace {

TEST(DrivenAxles, FollowTheTransmissionOnAThreeAxleCar) {
  struct Case {
    Transmissions transmission;
    bool front, rear, third;
  };
  // The third axle is flagged powered, the others are not.
  const Case cases[] = {{Transmissions::RWD, false, true, true},
                        {Transmissions::FWD, true, false, false},
                        {Transmissions::AWD, true, true, true},
                        {Transmissions::XWD, false, false, true}};
  for (const Case& c : cases) {
    EXPECT_EQ(AxleDriven(c.transmission, 0, false), c.front);
    EXPECT_EQ(AxleDriven(c.transmission, 1, false), c.rear);
    EXPECT_EQ(AxleDriven(c.transmission, 2, true), c.third);
  }
  EXPECT_FLOAT_EQ(DrivetrainFraction(4), 0.25f);
  // Which flags a choice rewrites: FWD leaves the front axle's own flag alone, XWD only reads the flags.
  EXPECT_FALSE(MarksAxlePowered(Transmissions::FWD, 0));
  EXPECT_TRUE(MarksAxlePowered(Transmissions::FWD, 1));
  EXPECT_TRUE(MarksAxlePowered(Transmissions::RWD, 0));
  EXPECT_TRUE(MarksAxlePowered(Transmissions::AWD, 2));
  EXPECT_FALSE(MarksAxlePowered(Transmissions::XWD, 1));
}

TEST(Differential, PullsWheelsToTheirMeanAndHandsOnInertiaThroughTheClutch) {
  EXPECT_FLOAT_EQ(LockingTorqueImpulse(50, 60, 80, 0.02f), -16);
  EXPECT_FLOAT_EQ(LockingTorqueImpulse(50, 40, 80, 0.02f), 16);
  EXPECT_FLOAT_EQ(WheelDrivetrainInertia(0.02f, 10, 0.5f, 1), 1);
  EXPECT_EQ(WheelDrivetrainInertia(0.02f, 10, 0.5f, 0), 0);  // clutch open: the wheels roll free
  // The saloon in first: 6300 rpm at the crank is 46.6 rad/s at the wheel.
  const float top = 6300 / (3.45f * 4.1f * kAngularVeloToRpm);
  EXPECT_NEAR(LimitedWheelSpeed(6300, -3.45f * 4.1f), top, 1e-3f);
  // The rev limiter caps a wheel's spin from above only.
  EXPECT_NEAR(RevLimitedWheelSpeed(100, 6300, 3.45f * 4.1f), top, 1e-3f);
  EXPECT_EQ(RevLimitedWheelSpeed(30, 6300, 3.45f * 4.1f), 30);
  EXPECT_EQ(RevLimitedWheelSpeed(-100, 6300, -3.3f * 4.1f), -100);
}

TEST(Differential, SpeedTakesRoadAndClutchImpulsesAndNeverBecomesNotANumber) {
  EXPECT_FLOAT_EQ(NextDifferentialSpeed(10, -2, 1, 14, 4), 10 + 12.0f / 4);
  EXPECT_EQ(NextDifferentialSpeed(10, std::numeric_limits<float>::quiet_NaN(), 1, 14, 4), 0);
  EXPECT_EQ(NextDifferentialSpeed(0, 0, 0, 14, 0), 0);  // no inertia and no impulse
}

}  // namespace
}  // namespace talvyn
