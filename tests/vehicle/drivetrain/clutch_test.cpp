#include "vehicle/drivetrain/clutch.h"

#include <gtest/gtest.h>

#include <cmath>

#include "vehicle/drivetrain/gearbox.h"

namespace talvyn {
namespace {

constexpr float kDt = 0.02f;  // s

TEST(ClutchCoupling, PassesTheEqualisingImpulseUpToItsCapacity) {
  Clutch clutch;
  clutch.maxTorque = 700;
  clutch.clutch_position = 1;
  // Engine at 200 rad/s, disc at 100; the drivetrain as the crankshaft sees it: 4 / 2² = 1 kg·m².
  const float free = clutch.GetDragImpulse(200, 100, 0.2f, 4, 2, 0, 0, kDt);
  EXPECT_FLOAT_EQ(clutch.speedDiff, 100);
  EXPECT_FLOAT_EQ(clutch.impulseLimit, 14);
  EXPECT_FLOAT_EQ(free, 14);  // 100 × 1 × 0.2 / 1.2 = 16.7 wanted, capped at 700 × 0.02

  clutch.clutch_position = 1;
  clutch.maxTorque = 100000;
  EXPECT_NEAR(clutch.GetDragImpulse(200, 100, 0.2f, 4, 2, 0, 0, kDt), 100 * 0.2f / 1.2f, 1e-4f);
  // Engine torque and road impulse enter with their shares; a backwards slip drags the other way.
  EXPECT_NEAR(clutch.GetDragImpulse(100, 100, 0.2f, 4, 2, 12, 6, kDt), (6 - 6 * 0.2f) / 1.2f, 1e-4f);
  EXPECT_LT(clutch.GetDragImpulse(100, 200, 0.2f, 4, 2, 0, 0, kDt), 0);

  clutch.clutch_position = 0;
  EXPECT_EQ(clutch.GetDragImpulse(200, 100, 0.2f, 4, 2, 0, 0, kDt), 0);
}

TEST(ClutchCapacity, IsFiveTimesTheNetTorqueRoundedHalvesToEven) {
  EXPECT_EQ(ClutchCapacity(24.5f, 1), 122);
  EXPECT_EQ(ClutchCapacity(24.7f, 1), 124);
  EXPECT_EQ(ClutchCapacity(24.7f, 2), 248);
}

TEST(ClutchEngagement, ClosesFastAtHighRevsAndSlipsOpenWhileTheEngineCannotCarryTheLoad) {
  const ClutchEngagement high = EngageClutchRate(3000, 6000, 5, 1, 50, kDt);
  EXPECT_FLOAT_EQ(high.clutchEngageSpeed, 0.1f);
  EXPECT_EQ(high.direction, 1);

  const ClutchEngagement carried = EngageClutchRate(1500, 6000, 0.5f, 2, 90, kDt);
  EXPECT_FLOAT_EQ(carried.clutchEngageSpeed, 0.25f);
  EXPECT_EQ(carried.direction, 1);
  EXPECT_FLOAT_EQ(EngageClutchRate(1500, 6000, 0.01f, 2, 90, kDt).clutchEngageSpeed, 2 * kDt);

  const ClutchEngagement overloaded = EngageClutchRate(1500, 6000, 3, 2, 90, kDt);
  EXPECT_FLOAT_EQ(overloaded.clutchEngageSpeed, 1);
  EXPECT_EQ(overloaded.direction, -1);
  EXPECT_FLOAT_EQ(StepClutchPosition(0.5f, overloaded, kDt), 0.48f);
  EXPECT_EQ(StepClutchPosition(0.01f, overloaded, kDt), 0);
}

TEST(ClutchEngagement, FromRestWithNoImpulsesStaysANumberAndCloses) {
  GearboxFields box;
  box.gear = box.first;
  box.nextGear = box.first;
  // The first step after start: the engine has produced nothing yet and the clutch has passed nothing.
  EngageClutch(box, 1500, 6000, 0, 0, 0, kDt, kDt);
  ASSERT_FALSE(std::isnan(box.clutch.GetClutchPosition()));
  ASSERT_FALSE(std::isnan(box.clutchEngageSpeed));
  EXPECT_GT(box.clutch.GetClutchPosition(), 0);
  EXPECT_TRUE(box.engaging);

  // With the engine pulling and the clutch carrying part of it, the clutch closes fully.
  for (int step = 0; step < 200 && box.engaging; ++step) EngageClutch(box, 1500, 6000, 0.3f, 1.6f, 80, kDt, kDt);
  EXPECT_EQ(box.clutch.GetClutchPosition(), 1);
  EXPECT_EQ(box.clutchPosition, 1);
  EXPECT_FALSE(box.engaging);
}

}  // namespace
}  // namespace talvyn
