#include "vehicle/drivetrain/engine_formulas.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace talvyn {
namespace {

// The saloon's curve: rpm, N·m.
const std::vector<glm::vec2> kSaloon{{450, 60},   {1050, 100}, {2050, 128}, {3050, 140},
                                     {4050, 146}, {5050, 139}, {5850, 126}, {6550, 100}};

struct CurveCase {
  float rpm;
  float torque;  // N·m
};

TEST(EngineTorqueCurve, InterpolatesInsideGivesEachPointItsTorqueAndNothingOutside) {
  const CurveCase cases[] = {
      {0, 0},         {449.9f, 0},               // below the first point
      {450, 60},      {750, 80},                 // the first point itself, and half way to the next
      {1050, 100},    {3050, 140}, {4050, 146},  // exactly at inner points the torque is the point's own
      {5450, 132.5f}, {6550, 100},               // between the falling points, and the last point
      {6550.5f, 0},   {9000, 0},                 // above the last point
  };
  for (const CurveCase& c : cases) {
    EXPECT_FLOAT_EQ(CurveTorque(kSaloon, c.rpm, 0, 0), c.torque) << "at " << c.rpm << " rpm";
  }
}

TEST(EngineTorqueCurve, TooShortACurveGivesNoTorque) {
  const std::vector<glm::vec2> one{{1000, 100}};
  EXPECT_EQ(CurveTorque(one, 1000, 0, 0), 0);
  EXPECT_EQ(CurveTorque({}, 1000, 0, 0), 0);
}

TEST(EngineTorqueCurve, PositiveBoostAddsItsShareLessTheLoss) {
  // 0.5 bar with a fifth lost: 40 % more torque.
  EXPECT_FLOAT_EQ(CurveTorque(kSaloon, 3050, 0.5f, 0.2f), 140 * 1.4f);
  EXPECT_FLOAT_EQ(CurveTorque(kSaloon, 3050, -0.7f, 0.2f), 140);
  EXPECT_EQ(CurveTorque(kSaloon, 7000, 0.5f, 0), 0);  // off the curve nothing to boost
}

TEST(EnginePower, IsInMetricHorsepowerAndTheSaloonMakesItsRated105) {
  EXPECT_FLOAT_EQ(MetricHp(7021.324f, 1), 1);
  float best = 0;
  for (float rpm = 450; rpm <= 6550; rpm += 10) best = std::max(best, MetricHp(CurveTorque(kSaloon, rpm, 0, 0), rpm));
  EXPECT_NEAR(best, 105, 0.5f);
}

TEST(NozzleLimit, HoldsThePowerAtTheCapWithARandomDipThatGrowsWithTheExcess) {
  const float cap = NozzlesMaxPower(170, 4);  // the saloon's injectors
  EXPECT_FLOAT_EQ(cap, 132.6f);
  EXPECT_EQ(LimitTorqueByNozzles(146, 4050, cap, 0.3f), 146);  // 84 hp: under the cap

  const float rpm = 6000, torque = 200;  // 171 hp
  const float power = MetricHp(torque, rpm);
  EXPECT_FLOAT_EQ(MetricHp(LimitTorqueByNozzles(torque, rpm, cap, 1), rpm), cap);
  const float deepest = 1 - 0.1f * power / (cap - 1.05f);
  EXPECT_NEAR(MetricHp(LimitTorqueByNozzles(torque, rpm, cap, 0), rpm), deepest * cap, 1e-3f);
  EXPECT_LT(MetricHp(LimitTorqueByNozzles(2 * torque, rpm, cap, 0), rpm), deepest * cap);

  // No injector figures: no torque at any engine speed above 0.
  EXPECT_EQ(LimitTorqueByNozzles(146, 1, NozzlesMaxPower(0, 0), 0.5f), 0);
  EXPECT_EQ(LimitTorqueByNozzles(146, 0, 0, 0.5f), 146);
}

TEST(EngineFriction, RisesFromIdleShareToFullAtTopSpeedAndIsHigherBelowIdle) {
  const EngineFrictionFigures engine{100, 0.25f, 1000, 6000};
  EXPECT_FLOAT_EQ(EngineFrictionTorque(engine, 1, 6000), 25);
  EXPECT_FLOAT_EQ(EngineFrictionTorque(engine, 1, 1000), 25 * (0.1f + 0.9f / 6));
  EXPECT_FLOAT_EQ(EngineFrictionTorque(engine, 2, 0), 50);  // stalled: the whole figure
}

TEST(IdleThrottle, SearchFindsTheThrottleThatCarriesFrictionAndTheFloorFadesAboveIdle) {
  EXPECT_NEAR(IdleThrottleFor(100, 25), 0.25f, 2e-4f);
  EXPECT_NEAR(IdleThrottleFor(10, 25), 1, 2e-3f);  // the engine cannot carry it: full throttle
  EXPECT_EQ(IdleThrottleFor(100, 0), 0);

  const float down = 0.4f;
  EXPECT_FLOAT_EQ(IdleThrottleFloor(1000, 1000, 6000, down), down);
  EXPECT_FLOAT_EQ(IdleThrottleFloor(600, 1000, 6000, down), down);  // below idle as at idle
  EXPECT_FLOAT_EQ(IdleThrottleFloor(1250, 1000, 6000, down), down / 2);
  EXPECT_EQ(IdleThrottleFloor(1301, 1000, 6000, down), 0);  // past idle + 5 % of 6000
}

TEST(TorqueScan, FindsTheSaloonsPeakEvenWithCurvePointsAtWholeRpm) {
  const auto torque = [](float rpm) { return CurveTorque(kSaloon, rpm, 0, 0); };
  const auto no_friction = [](float) { return 0.0f; };
  const TorqueScan scan = ScanTorque(850, 6500, true, {}, torque, no_friction);
  EXPECT_FLOAT_EQ(scan.maxTorque, 146);
  EXPECT_FLOAT_EQ(scan.maxTorqueRPM, 4050);
  EXPECT_FLOAT_EQ(scan.maxNetTorque, 146);
  EXPECT_FLOAT_EQ(scan.maxNetTorqueRPM, 4050);

  const EngineFrictionFigures engine{126, 0.25f, 850, 6500};
  const auto friction = [&](float rpm) { return EngineFrictionTorque(engine, 1, rpm); };
  const TorqueScan net = ScanTorque(850, 6500, false, {}, torque, friction);
  EXPECT_LT(net.maxNetTorque, 146);
  EXPECT_LE(net.maxNetTorqueRPM, 4050);
  EXPECT_EQ(net.maxTorque, 0);  // not asked for

  const TorqueScan kept{1, 2, 3, 4};
  EXPECT_EQ(ScanTorque(6500, 6500, true, kept, torque, no_friction).maxTorque, 3);
}

TEST(RpmAtSpeedInLastGear, FollowsRoadSpeedThroughTheGearsAndIsZeroAtRest) {
  // 100 km/h on 0.31 m wheels in 0.82 × 4.1: the wheel turns 855.6 rpm.
  EXPECT_NEAR(RpmAtSpeedInLastGear(100, 0.82f, 4.1f, 0.31f), 100 * 0.82f * 4.1f / (2 * 0.31f * 0.1885f), 1e-2f);
  EXPECT_NEAR(RpmAtSpeedInLastGear(100, -0.82f, 4.1f, 0.31f), RpmAtSpeedInLastGear(100, 0.82f, 4.1f, 0.31f), 1e-3f);
  EXPECT_EQ(RpmAtSpeedInLastGear(0, 0.82f, 4.1f, 0.31f), 0);
}

}  // namespace
}  // namespace talvyn
