/*
 * Measures air forces by giving a body a velocity, running one physics step and reading both the
 * reported force and the change in velocity. Drag and wing sit on the same car, so each test
 * switches one off to see the other alone. Setting the velocity anew before each step keeps one
 * case from carrying over into the next.
 */
#include <gtest/gtest.h>

#include "core/game/game_scope.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/world.h"
#include "vehicle/aero/aerodynamic_resistance.h"
#include "vehicle/aero/wing.h"
#include "vehicle/body/car_dynamics.h"

namespace {

using namespace talvyn;

// A weightless 1000 kg body with its body component, drag and one wing, moving at a set velocity.
struct AirBench {
  AirBench() {
    world.physics().SetGravity(glm::vec3(0));
    platform::Object& root = world.CreateObject("car");
    root.AddComponent<platform::BoxCollider>();
    body = &root.AddComponent<platform::Rigidbody>();
    body->SetMass(1000);
    root.AddComponent<CarDynamics>();
    drag = &root.AddComponent<AerodynamicResistance>();
    wing = &world.CreateObject("wing", &root.transform()).AddComponent<Wing>();
    world.RunFrame(world.time().fixedDeltaTime);
  }
  void StepAt(glm::vec3 velocity) {
    body->SetVelocity(velocity);
    // A frame exactly as long as the fixed step runs one physics step, which the expected velocity
    // changes rely on.
    world.RunFrame(world.time().fixedDeltaTime);
  }
  platform::World world;
  // As a member it exists before the constructor's body adds the components.
  GameScope scope{world};  // the body's player controller reads the online flag through it
  platform::Rigidbody* body = nullptr;
  AerodynamicResistance* drag = nullptr;
  Wing* wing = nullptr;
};

TEST(AirDrag, GrowsWithTheSquareOfSpeedAgainstTheVelocity) {
  AirBench bench;
  bench.wing->SetEnabled(false);
  bench.StepAt(glm::vec3(0, 0, 30));
  const float at30 = bench.drag->dragForce;
  EXPECT_NEAR(at30, 0.5f * 0.3f * 1.858f * 1.2041f * 900, 0.1f);  // ≈ 302 N
  // 302 N on 1000 kg for one step of 0.02 s.
  EXPECT_NEAR(bench.body->velocity().z, 30 - at30 / 1000 * 0.02f, 1e-3f);
  for (float speed : {15.0f, 60.0f}) {
    bench.StepAt(glm::vec3(speed, 0, 0));
    // Half the speed gives a quarter of the force, about 75 N, and double gives four times, about
    // 1208 N. Moving along x also shows that the direction makes no difference.
    EXPECT_NEAR(bench.drag->dragForce, at30 * (speed / 30) * (speed / 30), 0.01f * at30) << speed;
  }
  // The square law would still give about 0.00003 N here; the exact zero shows that drag is cut
  // off near standstill.
  bench.StepAt(glm::vec3(0, 0, 0.01f));
  EXPECT_EQ(bench.drag->dragForce, 0);
}

TEST(Wing, PressesDownWithItsAngleOfAttackAndIgnoresVerticalSpeed) {
  AirBench bench;
  bench.drag->SetEnabled(false);
  // Moving only vertically, the wing must make no force, so the speed stays exactly as set.
  bench.StepAt(glm::vec3(0, -30, 0));
  EXPECT_EQ(bench.wing->dragForce, 0);
  EXPECT_EQ(bench.wing->downForce, 0);
  EXPECT_FLOAT_EQ(bench.body->velocity().y, -30);

  struct Case {
    int angleOfAttack;
  };
  // The drag is about 27.1 N at each angle. One degree presses down with the same 27.1 N, zero
  // gives none, and -2 lifts with 54.2 N, so the body ends the step moving up at about 0.001 m/s.
  for (int angle : {1, 0, -2}) {
    bench.wing->angleOfAttack = angle;
    bench.StepAt(glm::vec3(0, 0, 30));
    const float expectedDrag = 0.5f * 0.05f * 1 * 1.2041f * 900;
    EXPECT_NEAR(bench.wing->dragForce, expectedDrag, 1e-3f);
    EXPECT_FLOAT_EQ(bench.wing->downForce, static_cast<float>(angle) * bench.wing->dragForce);
    EXPECT_NEAR(bench.body->velocity().y, -bench.wing->downForce / 1000 * 0.02f, 1e-5f) << angle;
  }
}

}  // namespace
