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
}

TEST(Differential, PullsWheelsToTheirMeanAndHandsOnInertiaThroughTheClutch) {
  EXPECT_FLOAT_EQ(LockingTorqueImpulse(50, 60, 80, 0.02f), -16);
  EXPECT_FLOAT_EQ(LockingTorqueImpulse(50, 40, 80, 0.02f), 16);
  EXPECT_FLOAT_EQ(WheelDrivetrainInertia(0.02f, 10, 0.5f, 1), 1);
  EXPECT_EQ(WheelDrivetrainInertia(0.02f, 10, 0.5f, 0), 0);  // clutch open: the wheels roll free
  // The saloon in first: 6300 rpm at the crank is 46.6 rad/s at the wheel.
  EXPECT_NEAR(LimitedWheelSpeed(6300, -3.45f * 4.1f), 6300 / (3.45f * 4.1f * kAngularVeloToRpm), 1e-3f);
}

TEST(Differential, SpeedTakesRoadAndClutchImpulsesAndNeverBecomesNotANumber) {
  EXPECT_FLOAT_EQ(NextDifferentialSpeed(10, -2, 1, 14, 4), 10 + 12.0f / 4);
  EXPECT_EQ(NextDifferentialSpeed(10, std::numeric_limits<float>::quiet_NaN(), 1, 14, 4), 0);
  EXPECT_EQ(NextDifferentialSpeed(0, 0, 0, 14, 0), 0);  // no inertia and no impulse
}

}  // namespace
}  // namespace talvyn
