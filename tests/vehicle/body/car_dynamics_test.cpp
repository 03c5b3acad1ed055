/*
 * Checks how the car's body component turns axle settings, load and ground into the values the
 * wheels work with. The formulas are called directly; the other car tests build a TestCar,
 * simulate until the values have been handed on, and read them back from the axles, wheels and
 * body. Wheels are listed front left, front right, rear left, rear right, so indices 0 and 1 are
 * the front axle.
 */
#include "vehicle/body/car_dynamics.h"

#include <gtest/gtest.h>

#include "../support/test_car.h"
#include "vehicle/body/physic_materials.h"

namespace {

using namespace talvyn;
using vehicle_test::TestCar;

TEST(RearSlipFactor, FallsWithTheGapBetweenMeasuredAndStaticLoadSplit) {
  struct Case {
    float measured, statical, factor3, deltaFactor, factor;
  };
  // In each row deltaFactor is the distance between the measured split and factor3, in either
  // direction, and factor is factor3 less that distance: 0.7 - 0.1 = 0.6 in the last row. The
  // third row would come to 1 - 1 = 0, but the result stays at 0.25.
  const Case cases[] = {{1, 1, 1, 0, 1},
                        {1.5f, 1, 1, 0.5f, 0.5f},
                        {2, 1, 1, 1, 0.25f},
                        {0.5f, 1, 1, 0.5f, 0.5f},
                        {0.6f, 0.6f, 0.7f, 0.1f, 0.6f}};
  for (const Case& c : cases) {
    const CarDynamics::SlipFactorTerms terms = CarDynamics::RearSlipFactor(c.measured, c.statical);
    EXPECT_FLOAT_EQ(terms.factor3, c.factor3) << c.measured;
    EXPECT_FLOAT_EQ(terms.deltaFactor, c.deltaFactor) << c.measured;
    EXPECT_FLOAT_EQ(terms.factor, c.factor) << c.measured;
  }
}

TEST(RoundTo, TakesHalvesToTheEvenNeighbour) {
  // 0.125 is exact in binary and so a true tie: 12.5 hundredths go to the even 12, where rounding
  // halves up would give 0.13. In the same way 0.5 goes to 0, not 1.
  EXPECT_FLOAT_EQ(CarDynamics::RoundTo(0.125f, 2), 0.12f);
  EXPECT_FLOAT_EQ(CarDynamics::RoundTo(0.145f, 2), 0.14f);
  EXPECT_FLOAT_EQ(CarDynamics::RoundTo(0.5f, 0), 0);
}

TEST(AxleSetUp, ReachesTheWheelsWithLimitsAndSides) {
  TestCar t({.axles = [](Axles& axles) {
    axles.frontAxle.camber = 12;
    axles.frontAxle.maxSteeringAngle = 30;
    axles.frontAxle.tiresPressure = 180;
    axles.frontAxle.sidewaysGripFactor = 0.9f;
    axles.rearAxle.camber = -15;
    axles.rearAxle.maxSteeringAngle = 10;
    axles.rearAxle.suspensionRate = 30000;
    axles.rearAxle.tires = CarDynamics::Tires::touring_rear;
  }});
  t.dynamics->frontRearBrakeBalance = 1.3f;
  t.Simulate(0.02f);
  // The limit is written back to the axle itself: 12 becomes 10 and -15 becomes -10.
  EXPECT_EQ(t.axles->frontAxle.camber, 10);
  EXPECT_EQ(t.axles->rearAxle.camber, -10);
  const auto [fl, fr, rl, rr] = t.wheels;
  // The right wheel gets the axle's camber with the opposite sign, so both wheels lean
  // symmetrically about the car's middle.
  EXPECT_EQ(fl->camber, 10);
  EXPECT_EQ(fr->camber, -10);
  EXPECT_EQ(rl->camber, -10);
  EXPECT_EQ(rr->camber, 10);
  EXPECT_EQ(fl->maxSteeringAngle, 30);
  // The rear axle's angle changes sign on its way to the wheel, so the rear wheels steer against
  // the front ones.
  EXPECT_EQ(rl->maxSteeringAngle, -10);
  EXPECT_EQ(fr->pressure, 180);
  EXPECT_FLOAT_EQ(fr->sidewaysGripFactor, 0.9f);
  EXPECT_EQ(rr->suspensionRate, 30000);
  EXPECT_FLOAT_EQ(rr->a[0], 1.55f);
  EXPECT_EQ(fl->axleWheelsLength, 2);
  EXPECT_EQ(fl->axlesNumber, 2);
  // Brake balance 1.3 is read as 1: all the brake on the front.
  EXPECT_EQ(t.dynamics->frontRearBrakeBalance, 1);
  EXPECT_EQ(fl->brakeFrictionTorque, 1500);
  EXPECT_EQ(rl->brakeFrictionTorque, 0);
  EXPECT_EQ(t.axles->allWheels.size(), 4u);
  EXPECT_FLOAT_EQ(t.dynamics->invAllWheelsLength, 0.25f);
}

TEST(Brakes, DefaultBalanceGivesTheFrontAllAndTheRear70Percent) {
  TestCar t({.axles = [](Axles& axles) { axles.rearAxle.handbrakeFrictionTorque = 800; }});
  t.Simulate(0.02f);
  EXPECT_EQ(t.wheels[0]->brakeFrictionTorque, 1500);
  EXPECT_EQ(t.wheels[0]->handbrakeFrictionTorque, 0);
  // 0.7 × 1500 = 1050. The handbrake torque is not scaled by the balance and reaches the rear
  // wheel as set.
  EXPECT_FLOAT_EQ(t.wheels[2]->brakeFrictionTorque, 1050);
  EXPECT_EQ(t.wheels[2]->handbrakeFrictionTorque, 800);
}

TEST(LoadSplit, IsEvenForACentredCarAndFollowsTheCentreOfMass) {
  TestCar t;
  // Three seconds give the suspension time to settle, as the measured split comes from a car at
  // rest.
  t.Simulate(3);
  EXPECT_FLOAT_EQ(t.dynamics->frontRearWeightRepartition, 0.5f);
  EXPECT_NEAR(t.dynamics->factor1, 1, 0.01f);
  EXPECT_FLOAT_EQ(t.dynamics->factor2, 1);
  EXPECT_NEAR(t.dynamics->factor, 1, 0.01f);
  EXPECT_FLOAT_EQ(t.dynamics->factor3, 1);
  EXPECT_NEAR(t.dynamics->deltaFactor, 0, 0.01f);
  ASSERT_TRUE(t.dynamics->centerOfMass);
  EXPECT_EQ(t.dynamics->centerOfMassObject->name(), "COG");

  // Moving the marker forward moves the load forward at the next steps.
  t.dynamics->centerOfMass->SetLocalPosition(glm::vec3(0, 0, 0.65f));
  t.Simulate(3);
  EXPECT_FLOAT_EQ(t.body->centerOfMass().z, 0.65f);
  EXPECT_NEAR(t.dynamics->frontRearWeightRepartition, 0.75f, 0.011f);
  // A front wheel carries half of the front share: 0.75 / 2 × 1200 = 450 kg. The tolerance is that
  // of the share above, scaled by the same 600 kg.
  EXPECT_NEAR(t.wheels[0]->CalculateFractionalMass(), 0.75f / 2 * 1200, 0.011f * 600);
}

TEST(AntiRollBars, PushTheMoreCompressedSideUp) {
  TestCar t;
  t.Simulate(1);
  t.wheels[0]->compression = 0.15f;
  t.wheels[1]->compression = 0.10f;
  // Called directly, so that the bars work on the compressions just set, with no physics step in
  // between.
  t.dynamics->FixedUpdate();
  // The difference of 0.05 times the rate of 10000 gives 500, added on one side and taken off on
  // the other, so the pair adds no net force.
  EXPECT_FLOAT_EQ(t.wheels[0]->antiRollBarForce, 0.05f * 10000);
  EXPECT_FLOAT_EQ(t.wheels[1]->antiRollBarForce, -0.05f * 10000);
}

TEST(Surfaces, TheTableGivesTheGroundsValuesAndKnowsOnlyItsOwn) {
  PhysicMaterials table;
  table.track = std::make_shared<platform::PhysicMaterial>();
  table.sand = std::make_shared<platform::PhysicMaterial>();
  const auto grass = std::make_shared<platform::PhysicMaterial>();
  table.grass = grass;
  // No material at all still gets values, here with smoke.
  EXPECT_TRUE(table.Lookup(nullptr)->smoke);
  EXPECT_FLOAT_EQ(table.Lookup(table.track.get())->rollingFriction, 0.018f);
  const SurfaceValues sand = *table.Lookup(table.sand.get());
  EXPECT_FLOAT_EQ(sand.grip, 0.6f);
  EXPECT_FLOAT_EQ(sand.rollingFriction, 0.15f);
  EXPECT_FALSE(sand.smoke);
  EXPECT_FLOAT_EQ(table.Lookup(grass.get())->staticFriction, 0.6f);
  // This material is default-made just like those in the table, yet is not found: the lookup goes
  // by the object's identity, not its contents.
  platform::PhysicMaterial ice;
  EXPECT_FALSE(table.Lookup(&ice).has_value());
}

}  // namespace
