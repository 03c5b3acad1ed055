#include <gtest/gtest.h>

#include <cmath>

#include "core/game/game_scope.h"
#include "platform/scene/world.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/tyre/tire_parameters.h"
#include "vehicle/wheel/wheel.h"

namespace {

using namespace talvyn;

// One wheel under a car body component, with competition tyres loaded, outside any physics step.
struct TyreBench {
  TyreBench() {
    platform::Object& root = world.CreateObject("car");
    car = &root.AddComponent<CarDynamics>();
    wheel = &world.CreateObject("WheelFL", &root.transform()).AddComponent<Wheel>();
    wheel->cardynamics = car;
    wheel->radiusLoaded = wheel->radius;
    wheel->dampAbsRoadVelo = car->dampAbsRoadVelo;
    car->LoadTiresData(*wheel, "competition_front");
  }
  // The forces after one step at a road speed, tread speed and sideways speed, m/s.
  glm::vec3 Step(float normal, float road, float tread, float sideways) {
    wheel->wheelRoadVelo = road;
    wheel->angularVelocity = tread / wheel->radiusLoaded;
    wheel->wheelRoadVeloLat = sideways;
    return wheel->CalcForces(normal);
  }
  platform::World world;
  GameScope scope{world};  // the body's player controller reads the online flag through it
  CarDynamics* car = nullptr;
  Wheel* wheel = nullptr;
};

TEST(TyreForces, FollowTheSlipOnATableOfSlipsAndLoads) {
  struct Case {
    float normal, road, tread, sideways;
    int fxSign, fySign;
  };
  for (const Case& c : {
           Case{4000, 10, 10, 0, 0, 0},   // rolling freely
           Case{4000, 10, 14, 0, 1, 0},   // driving: tread faster than the road
           Case{4000, 10, 6, 0, -1, 0},   // braking
           Case{4000, 10, 0, 0, -1, 0},   // locked
           Case{4000, 10, 10, 2, 0, -1},  // sliding right: pushed back left
           Case{4000, 10, 10, -2, 0, 1},  // sliding left
           Case{8000, 10, 14, 2, 1, -1},  // both at once
           Case{12000, 0, 3, 0, 1, 0},    // spinning up from standstill
       }) {
    TyreBench bench;
    const glm::vec3 f = bench.Step(c.normal, c.road, c.tread, c.sideways);
    const Wheel& w = *bench.wheel;
    ASSERT_TRUE(std::isfinite(f.x) && std::isfinite(f.y));
    EXPECT_EQ(f.x > 1 ? 1 : f.x < -1 ? -1 : 0, c.fxSign) << c.normal << " " << c.tread << " " << f.x;
    // Sideways the tyre always carries a small offset; a slide gives far more.
    EXPECT_EQ(f.y > 100 ? 1 : f.y < -100 ? -1 : 0, c.fySign) << c.normal << " " << c.sideways << " " << f.y;
    EXPECT_EQ(w.slipAngle<0, c.sideways> 0);
    // No force above the peak of the curve, scaled to the slip's share.
    EXPECT_LE(std::fabs(f.x), std::fabs(w.maxFy) + 1);
    EXPECT_EQ(f.z, 0);  // no aligning moment without force feedback
  }
}

TEST(TyreForces, AreZeroAtZeroLoadAlsoTheAligningMoment) {
  TyreBench bench;
  bench.car->enableForceFeedback = true;
  const glm::vec3 f = bench.Step(0, 10, 14, 2);
  EXPECT_EQ(f, glm::vec3(0));
  EXPECT_EQ(bench.wheel->Fx, 0);
  EXPECT_EQ(bench.wheel->Mz, 0);
}

TEST(TyreForces, AligningMomentOnlyOnSteeredWheelsWithForceFeedback) {
  for (float steering : {33.0f, 0.0f}) {
    TyreBench bench;
    bench.car->enableForceFeedback = true;
    bench.wheel->maxSteeringAngle = steering;
    const float mz = bench.Step(4000, 10, 10, 2).z;
    EXPECT_EQ(mz != 0, steering != 0) << mz;
  }
}

TEST(TyreForces, LoadsAbove20kNOnlyAddGrip) {
  TyreBench at20;
  TyreBench at30;
  at20.Step(20000, 10, 12, 1);
  at30.Step(30000, 10, 12, 1);
  // The curves are those of 20 kN with their peaks raised by half.
  EXPECT_FLOAT_EQ(at30.wheel->maxFy, 1.5f * at20.wheel->maxFy);
  EXPECT_FLOAT_EQ(at30.wheel->maxFx, 1.5f * at20.wheel->maxFx);
  EXPECT_GT(at30.wheel->Fx, at20.wheel->Fx);
  EXPECT_FLOAT_EQ(at30.wheel->m_gripMaterial, 1.5f);
  EXPECT_FLOAT_EQ(at30.wheel->idealSlipRatio, at20.wheel->idealSlipRatio);
}

TEST(TyreSlip, RatioIsClampedWhileItsStateIsNot) {
  TyreBench bench;
  bench.wheel->differentialSlipRatio = 3;
  bench.Step(4000, 10, 40, 0);
  EXPECT_GT(bench.wheel->differentialSlipRatio, 1.5f);
  EXPECT_EQ(bench.wheel->slipRatio, 1.5f);
}

TEST(TyreSlip, RelaxationLengthsDoubleAt100KmH) {
  TyreBench slow;
  TyreBench fast;
  fast.wheel->velo = 100;
  slow.Step(4000, 10, 10, 0);
  fast.Step(4000, 10, 10, 0);
  EXPECT_FLOAT_EQ(fast.wheel->B_, 2 * slow.wheel->B_);
  EXPECT_FLOAT_EQ(fast.wheel->b_, 2 * slow.wheel->b_);
}

TEST(IdealSlip, TablesHoldThePeaksOfBothCurves) {
  TyreBench bench;
  Wheel& w = *bench.wheel;
  ASSERT_EQ(w.slipRatio_hat.size(), 20u);
  ASSERT_EQ(w.slipAngle_hat.size(), 20u);
  for (int i : {0, 7, 19}) {
    const float load = 0.5f * static_cast<float>(i + 1);
    const float ratio = w.slipRatio_hat[static_cast<std::size_t>(i)];
    const float angle = w.slipAngle_hat[static_cast<std::size_t>(i)];
    EXPECT_GT(ratio, 0);
    EXPECT_GT(angle, 0);
    const float peak = w.CalcLongitudinalForce(load, ratio);
    EXPECT_GE(peak, w.CalcLongitudinalForce(load, ratio + 0.01f)) << load;
    EXPECT_GE(peak, w.CalcLongitudinalForce(load, ratio - 0.01f)) << load;
    const float lateralPeak = w.CalcLateralForce(load, angle, 0);
    EXPECT_GE(lateralPeak, w.CalcLateralForce(load, angle + 0.1f, 0)) << load;
    EXPECT_GE(lateralPeak, w.CalcLateralForce(load, angle - 0.1f, 0)) << load;
  }
}

TEST(TyreTypes, CopyTheirSetsAndKeepTheAligningSetWhenTheyHaveNone) {
  TyreBench bench;
  Wheel& w = *bench.wheel;
  CarDynamics& car = *bench.car;

  car.LoadTiresData(w, "competition_rear");
  EXPECT_TRUE(car.tiresFound);
  EXPECT_FLOAT_EQ(w.c[1], -4.1f);
  car.LoadTiresData(w, "sport_rear");
  EXPECT_FLOAT_EQ(w.c[1], -4.1f);  // sport tyres bring no aligning set
  EXPECT_FLOAT_EQ(w.a[0], 1.4f);
  EXPECT_FLOAT_EQ(w.b[2], 1690);
  EXPECT_FLOAT_EQ(w.b[8], -1.0f);  // the first eleven of thirteen entries

  w.slipRatio_hat.clear();
  car.LoadTiresData(w, "racing_slick");
  EXPECT_FALSE(car.tiresFound);
  EXPECT_FLOAT_EQ(w.a[0], 1.4f);
  EXPECT_EQ(w.slipRatio_hat.size(), 20u);  // rebuilt all the same

  TyreBench fresh;
  fresh.car->LoadTiresData(*fresh.wheel, "sport_front");
  EXPECT_EQ(fresh.wheel->c, kBaseC);
}

TEST(TyreTypes, EveryTypeNameHasFullLengthSets) {
  for (int i = 0; i < 12; ++i) {
    const char* name = CarDynamics::TiresName(static_cast<CarDynamics::Tires>(i));
    const TireParameters::Set* set = TireParameters::Find(name);
    ASSERT_NE(set, nullptr) << name;
    EXPECT_EQ(set->a.size(), 15u) << name;
    EXPECT_GE(set->b.size(), 11u) << name;
    EXPECT_TRUE(set->c.empty() || set->c.size() == 18u) << name;
  }
}

}  // namespace
