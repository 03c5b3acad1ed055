// The camera's formulas where a slip would show: the chase lag over a drive, the garage orbit's height
// limits and radius, and the slide between the garage's framings.
#include "vehicle/camera/camera_formulas.h"

#include <gtest/gtest.h>

namespace vehicle_test {
namespace {

using namespace talvyn;
using namespace talvyn::camera;

TEST(ChaseLag, GrowsWithAccelerationHoldsAtConstantSpeedAndVanishesAtRest) {
  float curDistance = 0, lastVelo = 0;
  constexpr float kSpring = 10, kMax = 3;  // the chase view's
  struct Step {
    float speed;     // m/s
    float distance;  // m, curDistance after the step
    float lag;       // m, hung back
  };
  // 10 m/s is 36 km/h: the lag is shortened by 0.25 × 0.36; from 100 km/h on, by a quarter.
  const Step drive[] = {{10, 1, 1 * (1 - 0.09f)}, {10, 1, 1 * (1 - 0.09f)}, {30, 3, 3 * 0.75f}, {40, 3, 3 * 0.75f},
                        {30, 2, 2 * (1 - 0.25f)}, {20, 1, 1 * (1 - 0.18f)}, {0, 0, 0},          {0, 0, 0}};
  for (const Step& step : drive) {
    SCOPED_TRACE(step.speed);
    EXPECT_NEAR(AdvanceChaseLag(curDistance, lastVelo, step.speed, kSpring, kMax), step.lag, 1e-5f);
    EXPECT_NEAR(curDistance, step.distance, 1e-5f);
    EXPECT_EQ(lastVelo, step.speed);
  }
}

TEST(ChaseLag, TheCameraHangsBackOnTheLineFromTheWantedPointToItself) {
  EXPECT_EQ(HangBack({0, 0, -10}, {0, 0, -4}, 0.5f), glm::vec3(0, 0, -4.5f));
  // A camera already on the point stays there.
  EXPECT_EQ(HangBack({1, 2, 3}, {1, 2, 3}, 0.5f), glm::vec3(1, 2, 3));
}

TEST(GarageOrbit, HeightStopsAtItsLimitsAndBlocksMovesPastThem) {
  struct Case {
    float y;
    OrbitHeight after;
  };
  for (Case c : {Case{0.5f, {1, false, true}}, Case{1, {1, false, true}}, Case{1.7f, {1.7f, false, false}},
                 Case{2.4f, {2.4f, true, false}}, Case{3, {2.4f, true, false}}}) {
    SCOPED_TRACE(c.y);
    const OrbitHeight h = ClampOrbitHeight(c.y);
    EXPECT_EQ(h.y, c.after.y);
    EXPECT_EQ(h.up_blocked, c.after.up_blocked);
    EXPECT_EQ(h.down_blocked, c.after.down_blocked);
  }
}

TEST(GarageOrbit, TheRadiusEasesTowardsTheCarSizeFromOutsideAndInside) {
  const glm::vec3 centre(0, 1, 0);
  // 9 m out with a radius of 5: 4 m × 0.1 s closer.
  EXPECT_NEAR(SettleOrbitRadius({9, 1, 0}, centre, 5, 0.1f).x, 8.6f, 1e-5f);
  // 3 m out: pushed 0.2 m away.
  EXPECT_NEAR(SettleOrbitRadius({0, 1, -3}, centre, 5, 0.1f).z, -3.2f, 1e-5f);
  // A step that would pass the centre lands on it.
  EXPECT_EQ(SettleOrbitRadius({20, 1, 0}, centre, 0, 2), centre);
  glm::vec3 point(12, 1, 0);
  for (int frame = 0; frame < 600; ++frame) point = SettleOrbitRadius(point, centre, 5, 1.0f / 60);
  EXPECT_NEAR(glm::distance(point, centre), 5, 1e-3f);
}

TEST(GarageOrbit, OrbitRadiusByCar) {
  struct Case {
    const char* car;
    float radius;
  };
  for (Case c : {Case{"Zil", 5.5f}, Case{"Kamaz", 5.5f}, Case{"ViruzovaziZ5", 5.2f}, Case{"Oka", 3.6f}, Case{"Niva", 5},
                 Case{"oka", 5}}) {
    EXPECT_EQ(OrbitRadiusFor(c.car), c.radius) << c.car;
  }
}

TEST(GarageFraming, RequestsStartTheMoveOnlyFromTheOtherFraming) {
  using enum GarageCameraMode;
  struct Case {
    GarageCameraMode current, requested, after;
  };
  for (Case c : {Case{gcmLook, gcmUpgradeLook, gotoUpgrade}, Case{gcmUpgradeLook, gcmLook, gotoLook},
                 Case{gcmLook, gcmLook, gcmLook}, Case{gotoLook, gcmUpgradeLook, gotoLook},
                 Case{gotoUpgrade, gcmLook, gotoUpgrade}, Case{gcmUpgradeLook, gotoLook, gcmUpgradeLook}}) {
    EXPECT_EQ(RequestFraming(c.current, c.requested), c.after)
        << static_cast<int>(c.current) << " asked " << static_cast<int>(c.requested);
  }
}

TEST(GarageFraming, TheSlideTakesSixTenthsOfASecondEachWay) {
  using enum GarageCameraMode;
  constexpr float kMax = 1.8f;  // m
  Framing there = AdvanceFraming({gotoUpgrade, 0}, 0.3f, kMax);
  EXPECT_EQ(there.mode, gotoUpgrade);
  EXPECT_NEAR(there.right_delta, 0.9f, 1e-5f);
  there = AdvanceFraming(there, 0.61f, kMax);
  EXPECT_EQ(there.mode, gcmUpgradeLook);
  EXPECT_EQ(there.right_delta, kMax);
  Framing back = AdvanceFraming({gotoLook, kMax}, 0.1f, kMax);
  EXPECT_EQ(back.mode, gotoLook);
  EXPECT_NEAR(back.right_delta, 1.5f, 1e-5f);
  back = AdvanceFraming(back, 0.6f, kMax);
  EXPECT_EQ(back.mode, gcmLook);
  EXPECT_EQ(back.right_delta, 0);
  // The settled framings keep their offset.
  EXPECT_EQ(AdvanceFraming({gcmUpgradeLook, kMax}, 5, kMax).right_delta, kMax);
}

}  // namespace
}  // namespace vehicle_test
