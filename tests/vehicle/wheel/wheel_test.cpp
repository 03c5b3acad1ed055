/*
 * Runs a whole test car through standing, rolling, falling, braking on a slope and running on a
 * dyno, and compares the wheels' public state with values worked out by hand. Most tests build a
 * TestCar, step it with Simulate and then read the wheels and the body. State planted by hand goes
 * in after a first step, so that what a wheel sets up when it starts cannot overwrite it. The last
 * two tests differ: one calls the step methods directly to count allocations, the other checks a
 * static function on plain numbers.
 */
#include "vehicle/wheel/wheel.h"

#include <gtest/gtest.h>

#include "../support/test_car.h"
#include "support/allocation_counter.h"

namespace {

using namespace talvyn;
using vehicle_test::CarSetUp;
using vehicle_test::TestCar;

// Takes in the vertical part too, so a car still bouncing on its springs does not count as
// standing still.
float Speed(const TestCar& t) { return glm::length(t.body->velocity()); }

TEST(WheelOnTheGround, SettlesToTheStaticLoadAndStandsStill) {
  TestCar t;
  t.Simulate(3);
  // Gravity() is a positive size here. Each wheel should carry a quarter of the weight, within 2%
  // of that quarter.
  const float weight = 1200 * t.Gravity();
  EXPECT_NEAR(t.TotalNormalForce(), weight, 0.01f * weight);
  for (const Wheel* wheel : t.wheels) {
    EXPECT_TRUE(wheel->onGroundDown);
    EXPECT_NEAR(wheel->normalForce, weight / 4, 0.02f * weight / 4);
    EXPECT_GT(wheel->compression, 0);
    EXPECT_LT(wheel->compression, wheel->suspensionTravel);
    EXPECT_GT(wheel->tireDeflection, 0);  // the tyre carries the load in series with the spring
  }
  EXPECT_LT(Speed(t), 0.01f);
}

TEST(WheelOnTheGround, TheFirstStepsSlipsAndForcesAreNumbers) {
  TestCar t;  // wheels step before the body has measured its load split
  t.Simulate(0.02f);
  for (const Wheel* wheel : t.wheels) {
    EXPECT_TRUE(std::isfinite(wheel->slipAngle));
    EXPECT_TRUE(std::isfinite(wheel->Fy));
  }
}

TEST(WheelOnTheGround, SpinsWithTheGroundSpeedWhenRolled) {
  TestCar t;
  t.Simulate(1.5f);
  t.body->SetVelocity(glm::vec3(0, 0, 10));
  t.Simulate(2);
  const float forward = t.body->velocity().z;
  ASSERT_GT(forward, 5);
  for (const Wheel* wheel : t.wheels) {
    // A wheel that rolls without slipping has a rim speed, spin times loaded radius, equal to the
    // ground speed.
    EXPECT_NEAR(wheel->angularVelocity * wheel->radiusLoaded, forward, 0.01f * forward);
    EXPECT_NEAR(wheel->wheelRoadVelo, forward, 0.01f * forward);
    EXPECT_LT(std::fabs(wheel->slipRatio), 0.01f);
    EXPECT_LT(wheel->Fx, 0);  // rolling resistance
  }
  EXPECT_NEAR(t.body->velocity().x, 0, 0.01f);  // runs straight
}

TEST(WheelStart, DerivesRimSideAndMassFromTheStepAndTheName) {
  for (float step : {0.02f, 0.01f}) {
    // The 20 set here does not survive the start: the mass becomes 50 at a step of 0.02 s and 25
    // at 0.01 s, in proportion to the step.
    TestCar t({.fixedStep = step, .axles = [](Axles& axles) { axles.frontAxle.leftWheel->mass = 20; }});
    t.Simulate(step);
    const Wheel& fl = *t.wheels[0];
    const Wheel& fr = *t.wheels[1];
    EXPECT_NEAR(fl.rimRadius, 0.2499f, 1e-5f);
    EXPECT_NEAR(fl.sidewallHeight, 0.0901f, 1e-5f);
    EXPECT_FLOAT_EQ(fl.mass, step == 0.02f ? 50 : 25) << step;
    EXPECT_FLOAT_EQ(fl.originalMass, fl.mass);
    // With a mass of 50 this is 0.25 * 50 * 0.1156 = 1.445, and half that with 25.
    EXPECT_FLOAT_EQ(fl.rotationalInertia, 0.25f * fl.mass * 0.34f * 0.34f);
    EXPECT_EQ(fl.inverseAngle, 180);
    EXPECT_EQ(fl.inverseK, -1);
    EXPECT_EQ(fr.inverseAngle, 0);
    EXPECT_EQ(fr.inverseK, 1);
    EXPECT_EQ(fr.wheelPos, WheelPos::FRONT_RIGHT);
    // The car's own layer and the never-ground layers are left out of the ground ray.
    EXPECT_EQ(fl.layerMask & platform::LayerBit(TestCar::kCarLayer), 0u);
    EXPECT_EQ(fl.layerMask & platform::LayerBit(19), 0u);
    EXPECT_NE(fl.layerMask & platform::LayerBit(0), 0u);
  }
}

TEST(WheelModel, DropsInTheWorldByTheUnusedTravelUnderAScaledCar) {
  TestCar t({.height = 1.2f, .root = [](platform::Object& root) { root.transform().SetLocalScale({1, 2, 1}); }});
  t.Simulate(2);
  const Wheel& wheel = *t.wheels[0];
  ASSERT_TRUE(wheel.onGroundDown);
  // The root is stretched to twice its height, so the wheel keeps the inverse, 0.5, to turn world
  // lengths into local ones.
  EXPECT_FLOAT_EQ(wheel.localScale, 0.5f);
  const glm::vec3 drop = wheel.transform().position() - wheel.model->transform().position();
  EXPECT_NEAR(glm::dot(drop, t.car->transform().up()), wheel.suspensionTravel - wheel.compression, 1e-4f);
}

TEST(WheelInTheAir, SpinsDownByFrictionOnlyAndEndsItsTrail) {
  TestCar t({.height = 20});
  t.Simulate(0.02f);
  Wheel& wheel = *t.wheels[0];
  // A spin, a trail and a load as if the wheel had just left the ground; the next step must clear
  // the last two.
  wheel.angularVelocity = 50;
  wheel.lastSkid = 7;
  wheel.normalForce = 3000;
  t.Simulate(0.02f);
  EXPECT_FALSE(wheel.onGroundDown);
  EXPECT_EQ(wheel.lastSkid, -1);
  EXPECT_EQ(wheel.normalForce, 0);
  EXPECT_EQ(wheel.springLength, wheel.suspensionTravel);
  EXPECT_GT(wheel.frictionAngularDelta, 0);
  EXPECT_FLOAT_EQ(wheel.angularVelocity, 50 - wheel.frictionAngularDelta);
  // The friction of that step still counted the last load's rolling resistance.
  EXPECT_FLOAT_EQ(wheel.rollingResistanceTorque, 3000 * 0.018f * 0.34f);
}

TEST(WheelBrakes, HoldACarOnASlopeThatRollsAwayUnbraked) {
  // The unbraked run shows that the slope is steep enough for the brakes to matter.
  for (float brake : {1.0f, 0.0f}) {
    TestCar t({.groundTilt = 10});
    for (Wheel* wheel : t.wheels) wheel->brake = brake;
    t.Simulate(4);
    if (brake > 0) {
      EXPECT_LT(Speed(t), 0.05f);
      EXPECT_FLOAT_EQ(t.wheels[0]->totalFrictionTorque - t.wheels[0]->rollingResistanceTorque,
                      0.5f + 2 * 1500);  // the bearing and twice the front brake torque
    } else {
      EXPECT_GT(Speed(t), 2);
    }
  }
}

TEST(WheelOnDyno, PutsNoForceOnTheBody) {
  TestCar t({.axles = [](Axles& axles) {
    for (auto* axle : {&axles.frontAxle, &axles.rearAxle}) {
      axle->leftWheel->onDyno = true;
      axle->rightWheel->onDyno = true;
    }
  }});
  t.Simulate(0.2f);
  EXPECT_TRUE(t.wheels[0]->onGroundDown);
  EXPECT_GT(t.wheels[0]->suspensionForce, 0);
  // Any suspension force that reached the body would make it fall more slowly than this.
  EXPECT_NEAR(t.body->velocity().y, -t.Gravity() * 0.2f, 0.01f);  // falls as if it had no wheels
}

TEST(CarStep, AllocatesNothing) {
  TestCar t;
  t.Simulate(1);
  t.body->SetVelocity(glm::vec3(1, 0, 12));
  for (Wheel* wheel : t.wheels) wheel->steering = 0.5f;
  // Steps in the new state run before the count is taken, so memory set up once on entering it is
  // not counted.
  t.Simulate(0.2f);
  const std::size_t before = test_support::AllocationCount();
  for (int i = 0; i < 20; ++i) {
    t.dynamics->FixedUpdate();
    for (Wheel* wheel : t.wheels) {
      wheel->FixedUpdate();
      wheel->Update();
    }
  }
  EXPECT_EQ(test_support::AllocationCount(), before);
  t.wheels[0]->CalculateIdealSlipRatioIdealSlipAngle(40);  // the counter does count
  EXPECT_GT(test_support::AllocationCount(), before);
}

TEST(WheelImpulse, IsTheRoadImpulsePlusTheSpinLimitedByFriction) {
  // The first two calls differ only in the last argument: at 10 the result is the full -(2 + 3) =
  // -5, at 1 the limit cuts it to -4. Turning the signs of the second and last arguments round
  // gives the same size the other way.
  EXPECT_FLOAT_EQ(Wheel::CalcWheelImpulse(2, 3, 1, 1), -4);
  EXPECT_FLOAT_EQ(Wheel::CalcWheelImpulse(2, 3, 1, 10), -5);
  EXPECT_FLOAT_EQ(Wheel::CalcWheelImpulse(2, -3, 1, -10), 5);
}

}  // namespace
