/*
 * Tests how a Rigidbody moves, rests, sleeps and takes its mass properties from its colliders, and
 * how a FixedJoint holds bodies. Each test builds its own PhysicsWorld, steps it with Simulate
 * where motion matters, and compares poses and velocities with values worked out by hand or noted
 * earlier. Checks made before a step are deliberate: they cover what must take effect at once.
 * Many numbers rest on a fixed step of 0.02 s, so another step length would break them.
 */
#include "platform/physics/rigidbody.h"

#include <gtest/gtest.h>

#include "physics_world.h"
#include "platform/physics/fixed_joint.h"

namespace {

using namespace platform;
using physics_test::PhysicsWorld;

// Keeps a body awake, as a car's wheel forces do, and may set its centre of mass each step, as a car does.
struct KeepAwake : Component {
  void FixedUpdate() override {
    auto* body = GetComponent<Rigidbody>();
    if (center) body->SetCenterOfMass(*center);
    body->WakeUp();
  }
  std::optional<glm::vec3> center;
};

float Drift(glm::vec3 a, glm::vec3 b) { return glm::length(a - b); }

struct RestCase {
  const char* name;
  bool keptAwake;
  std::optional<glm::vec3> center;
};

class RestingBody : public testing::TestWithParam<RestCase> {};

TEST_P(RestingBody, StaysPutOnFourKilometreTriangleGround) {
  PhysicsWorld w;
  w.AddGround(glm::vec3(0), 4000);
  // The box is 1 m high, so it starts with its underside 5 cm above the ground and has 2 s to drop
  // and settle before its pose is noted.
  Rigidbody& body = w.AddBody("box", glm::vec3(20, 0.55f, -30), glm::vec3(4, 1, 2));
  if (GetParam().keptAwake) body.object().AddComponent<KeepAwake>().center = GetParam().center;
  w.Simulate(2);
  const glm::vec3 settled = body.transform().position();
  const glm::quat turned = body.transform().rotation();
  w.Simulate(10);
  EXPECT_LT(Drift(body.transform().position(), settled), 0.00005f);
  // The dot product of two unit quaternions is the cosine of half the angle between them, so this
  // allows about 0.16 degrees. The absolute value is needed because q and -q are the same
  // rotation.
  EXPECT_GT(glm::abs(glm::dot(body.transform().rotation(), turned)), 0.999999f);
  EXPECT_NEAR(settled.y, 0.5f, 0.01f);
  // A body woken in every step cannot be expected to sleep, so the rest applies to the untouched
  // one.
  if (GetParam().keptAwake) return;
  EXPECT_TRUE(body.IsSleeping());
  body.AddForce({0, 100, 0});  // a force wakes it
  EXPECT_FALSE(body.IsSleeping());
  w.Simulate(0.1f);
  // 100 N on 1 kg, less gravity, gives about 1.8 m/s after one step, which carries the box well
  // past 1 cm in 0.1 s.
  EXPECT_GT(body.transform().position().y, settled.y + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Cases, RestingBody,
                         testing::Values(RestCase{"Asleep", false, std::nullopt},
                                         RestCase{"KeptAwake", true, std::nullopt},
                                         RestCase{"CenterOfMassSetEachStep", true, glm::vec3(0.1f, -0.3f, 0.4f)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rigidbody, MovingTheCenterOfMassKeepsTheObjectAndItsMotion) {
  PhysicsWorld w;
  Rigidbody& body = w.AddBody("box", glm::vec3(0, 10, 0));
  body.SetUseGravity(false);
  body.SetAngularVelocity({0, 2, 0});
  const glm::vec3 point(0.5f, 0, 0);
  // GetPointVelocity takes a world position, hence the body's own position is added to the local
  // point.
  const glm::vec3 point_velocity = body.GetPointVelocity(point + glm::vec3(0, 10, 0));
  // Spinning at 2 rad/s about y, the point 0.5 m along x already moves at (0, 2, 0) × (0.5, 0, 0)
  // = (0, 0, -1). The body's linear velocity must take over that value when the centre moves
  // there, or every point of the body would change speed.
  body.SetCenterOfMass({0.5f, 0, 0});
  EXPECT_EQ(body.worldCenterOfMass(), glm::vec3(0.5f, 10, 0));
  EXPECT_NEAR(glm::length(body.GetPointVelocity(point + glm::vec3(0, 10, 0)) - point_velocity), 0, 1e-5f);
  w.Simulate(0.02f);
  // The new centre goes on as that point of the body went: 1 m/s along -z.
  EXPECT_NEAR(Drift(body.worldCenterOfMass(), glm::vec3(0.5f, 10, -0.02f)), 0, 1e-4f);
}

TEST(Rigidbody, MassPropertiesComeFromTheCollidersUntilSet) {
  PhysicsWorld w;
  Rigidbody& body = w.AddBody("box", glm::vec3(0), glm::vec3(2, 1, 1));
  // A child of the body without a Rigidbody of its own, so its collider counts towards the body's
  // mass properties.
  Object& second = w.world.CreateObject("second", &body.transform());
  second.transform().SetLocalPosition({3, 0, 0});
  second.AddComponent<BoxCollider>().SetSize({2, 1, 1});  // as large as the first: the centre lies between them
  body.SetMass(6);
  EXPECT_NEAR(body.centerOfMass().x, 1.5f, 1e-5f);
  // Each box 3 kg about its own centre (1/12 × m × (b² + c²)) plus 3 kg × 1.5² about the shared centre in y and z.
  EXPECT_NEAR(body.inertiaTensor().x, 2 * 3 * (1 + 1) / 12.0f, 1e-4f);
  // Comes to 2 × (1.25 + 6.75) = 16.
  EXPECT_NEAR(body.inertiaTensor().y, 2 * (3 * (4 + 1) / 12.0f + 3 * 2.25f), 1e-4f);
  body.SetInertiaTensor({1, 2, 3});
  // Mass alone must not recompute a tensor that was set by hand; only the reset goes back to the
  // colliders, now at 6 kg a box.
  body.SetMass(12);
  EXPECT_EQ(body.inertiaTensor(), glm::vec3(1, 2, 3));
  body.ResetInertiaTensor();
  EXPECT_NEAR(body.inertiaTensor().x, 2 * 6 * (1 + 1) / 12.0f, 1e-4f);
  // A part moved on the body moves the centre, and rays find it where it went.
  second.transform().SetLocalPosition({5, 0, 0});
  EXPECT_NEAR(body.centerOfMass().x, 2.5f, 1e-5f);
  EXPECT_NEAR(body.transform().position().x, 0, 1e-6f);
  EXPECT_TRUE(w.physics().Raycast({5, 5, 0}, {0, -1, 0}, 5));
  // The boxes now span x from -1 to 1 and from 4 to 6, so a hit at 3 would mean the old place is
  // still in use.
  EXPECT_FALSE(w.physics().Raycast({3, 5, 0}, {0, -1, 0}, 5));
}

struct ForceCase {
  const char* name;
  ForceMode mode;
  float velocityAfterFirstStep;  // for 10 N (or N·s, or m/s...) along x on 2 kg, 0.02 s
  float velocityAtOnce;
};

class Forces : public testing::TestWithParam<ForceCase> {};

// Two steps are run because one cannot tell a force that is used up from one that goes on acting:
// a lasting 10 N would give 0.2 m/s after the second.
TEST_P(Forces, ActForOneStepOrAtOnce) {
  PhysicsWorld w;
  Rigidbody& body = w.AddBody("box", glm::vec3(0, 10, 0));
  body.SetUseGravity(false);
  body.SetMass(2);
  body.AddForce({10, 0, 0}, GetParam().mode);
  EXPECT_NEAR(body.velocity().x, GetParam().velocityAtOnce, 1e-5f);
  w.Simulate(0.02f);
  EXPECT_NEAR(body.velocity().x, GetParam().velocityAfterFirstStep, 1e-4f);
  w.Simulate(0.02f);
  EXPECT_NEAR(body.velocity().x, GetParam().velocityAfterFirstStep, 1e-4f);  // gone after one step
}

// Force gives 10 / 2 × 0.02 = 0.1 and acceleration, which ignores mass, 10 × 0.02 = 0.2, both only
// once a step runs. Impulse gives 10 / 2 = 5 and velocity change 10, both at once.
INSTANTIATE_TEST_SUITE_P(Modes, Forces,
                         testing::Values(ForceCase{"Force", ForceMode::kForce, 0.1f, 0},
                                         ForceCase{"Acceleration", ForceMode::kAcceleration, 0.2f, 0},
                                         ForceCase{"Impulse", ForceMode::kImpulse, 5, 5},
                                         ForceCase{"VelocityChange", ForceMode::kVelocityChange, 10, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rigidbody, ForceAwayFromTheCentreTurnsTheBody) {
  PhysicsWorld w;
  Rigidbody& body = w.AddBody("box", glm::vec3(0, 10, 0));
  body.SetUseGravity(false);
  // With a unit tensor the angular velocity gained equals the angular impulse, so the cross
  // product can be read off directly.
  body.SetInertiaTensor(glm::vec3(1));
  body.AddForceAtPosition({0, 0, 1}, {1, 10, 0}, ForceMode::kImpulse);
  EXPECT_NEAR(body.angularVelocity().y, -1, 1e-5f);  // (1, 0, 0) × (0, 0, 1) = (0, -1, 0)
  // Opposite and equal to the spin above, and as a velocity change it acts without a step. The
  // body has not turned yet, so its own y axis is still the world's.
  body.AddRelativeTorque({0, 1, 0}, ForceMode::kVelocityChange);
  EXPECT_NEAR(body.angularVelocity().y, 0, 1e-5f);
}

TEST(Rigidbody, SettingTheTransformMovesTheBodyAndDrawingBlendsTheLastStep) {
  PhysicsWorld w;
  Rigidbody& body = w.AddBody("box", glm::vec3(0, 10, 0));
  body.SetInterpolation(RigidbodyInterpolation::kInterpolate);
  body.SetVelocity({1, 0, 0});
  // Placing the body must keep its velocity: one step at 1 m/s then adds 0.02 m to the new x.
  body.transform().SetPosition({100, 50, 0});
  w.Simulate(0.02f);
  EXPECT_NEAR(body.transform().position().x, 100.02f, 1e-4f);
  EXPECT_LT(body.transform().position().y, 50);  // falling from where it was put
  // Pose 0 is the start of the last step and pose 1 its end. The start must be where the body was
  // put, not x = 0, or drawing would sweep it across the whole jump.
  const glm::vec3 before = body.InterpolatedPose(0).position;
  const glm::vec3 after = body.InterpolatedPose(1).position;
  EXPECT_NEAR(before.x, 100, 1e-4f);
  EXPECT_EQ(after, body.transform().position());
  EXPECT_NEAR(body.InterpolatedPose(0.5f).position.x, 100.01f, 1e-4f);
}

TEST(Rigidbody, GravityAndDragFollowTheSettings) {
  PhysicsWorld w;
  Rigidbody& falling = w.AddBody("falling", glm::vec3(0, 100, 0));
  Rigidbody& floating = w.AddBody("floating", glm::vec3(10, 100, 0));
  floating.SetUseGravity(false);
  Rigidbody& dragged = w.AddBody("dragged", glm::vec3(20, 100, 0));
  dragged.SetDrag(10);
  w.Simulate(1);
  EXPECT_NEAR(falling.velocity().y, -9.81f, 0.01f);
  EXPECT_EQ(floating.velocity(), glm::vec3(0));
  // Drag balances gravity at about 9.81 / 10 = 0.98 m/s, so the limit leaves some room.
  EXPECT_GT(dragged.velocity().y, -1.1f);  // terminal speed g / drag
  w.physics().SetGravity({0, 0, 0});
  const glm::vec3 kept = falling.velocity();
  w.Simulate(0.1f);
  // Compared exactly: with neither gravity nor drag, nothing may alter the velocity of a body
  // already moving.
  EXPECT_EQ(falling.velocity(), kept);
}

TEST(FixedJoint, HoldsBodiesAsTheyStood) {
  PhysicsWorld w;
  Rigidbody& held = w.AddBody("held", glm::vec3(0, 10, 0));
  // No connected body is set, so the joint must carry the weight of the box.
  held.object().AddComponent<FixedJoint>();  // to the world
  Rigidbody& car = w.AddBody("car", glm::vec3(10, 10, 0), glm::vec3(4, 1, 2));
  Rigidbody& tank = w.AddBody("tank", glm::vec3(10, 9, 1), glm::vec3(0.7f, 0.1f, 0.6f));
  // The joint keeps the pose the two have now, with the tank at (0, -1, 1) from the car, so both
  // must be placed before it is added.
  tank.object().AddComponent<FixedJoint>().SetConnectedBody(&car);
  car.SetUseGravity(false);
  tank.SetUseGravity(false);
  car.SetVelocity({5, 0, 0});
  w.Simulate(1);
  EXPECT_LT(Drift(held.transform().position(), glm::vec3(0, 10, 0)), 0.001f);
  // The pair shares the car's momentum and turns as one.
  const glm::vec3 offset =
      glm::conjugate(car.transform().rotation()) * (tank.transform().position() - car.transform().position());
  EXPECT_LT(Drift(offset, glm::vec3(0, -1, 1)), 0.005f);
  // Both weigh 1 kg, so the car's 5 m/s becomes 2.5 m/s for their common centre: 10 + 2.5 × 1 s =
  // 12.5. The midpoint is used since the pair also turns.
  EXPECT_NEAR((car.transform().position().x + tank.transform().position().x) / 2, 12.5f, 0.05f);
}

TEST(Rigidbody, BodyAddedOrRemovedAtRunTimeTakesOrLeavesTheColliders) {
  PhysicsWorld w;
  w.AddGround(glm::vec3(0), 100, 10);
  BoxCollider& piece = w.AddBox("fence piece", {0, 3, 0}, glm::vec3(1));
  w.Simulate(0.5f);
  EXPECT_EQ(piece.transform().position().y, 3);           // static
  auto& body = piece.object().AddComponent<Rigidbody>();  // it breaks off and falls
  // The 2.5 m drop takes about 0.7 s, which leaves time to come to rest with the centre half a
  // metre up.
  w.Simulate(1.5f);
  EXPECT_EQ(piece.attachedRigidbody(), &body);
  EXPECT_NEAR(piece.transform().position().y, 0.5f, 0.01f);
  w.world.DestroyImmediate(body);
  EXPECT_EQ(piece.attachedRigidbody(), nullptr);
  // The ray ends at y = 0.4, above the ground, so only the piece with its top at 1 can be hit.
  EXPECT_TRUE(w.physics().Raycast({0, 5, 0}, {0, -1, 0}, 4.6f));  // static again, where it fell
}

// Both worlds get the same calls in the same order, and the results are compared exactly: a single
// differing bit in a pile of colliding boxes tends to grow into a visible difference.
TEST(Rigidbody, TwoWorldsWithOneSeedStayIdentical) {
  auto build = [](PhysicsWorld& w) {
    w.AddGround(glm::vec3(0), 400, 10);
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 12; ++i) {
      // Drawn from the world's own generator, so the starting pile depends on the seed too.
      const float jitter = w.world.random().Range(-0.3f, 0.3f);
      bodies.push_back(&w.AddBody("box" + std::to_string(i), glm::vec3(jitter, 1 + 1.1f * i, 0.2f * i)));
      bodies.back()->SetAngularVelocity({jitter, 1, 0});
    }
    return bodies;
  };
  PhysicsWorld a(7), b(7);
  const std::vector<Rigidbody*> bodies_a = build(a);
  const std::vector<Rigidbody*> bodies_b = build(b);
  for (int step = 0; step < 300; ++step) {
    const glm::vec3 push(a.world.random().Range(-5.0f, 5.0f), 0, 0);
    // Also draws from the second world's generator, which keeps it level with the first for the
    // next step.
    EXPECT_EQ(push.x, b.world.random().Range(-5.0f, 5.0f));
    // Each box takes its turn, 25 times in 300 steps. The push acts at a fixed world point, so a
    // box whose centre is elsewhere may be turned as well as shoved.
    bodies_a[step % 12]->AddForceAtPosition(push, glm::vec3(0, 3, 0));
    bodies_b[step % 12]->AddForceAtPosition(push, glm::vec3(0, 3, 0));
    a.Simulate(0.02f);
    b.Simulate(0.02f);
  }
  for (std::size_t i = 0; i < bodies_a.size(); ++i) {
    EXPECT_EQ(bodies_a[i]->transform().position(), bodies_b[i]->transform().position());
    EXPECT_EQ(bodies_a[i]->transform().rotation(), bodies_b[i]->transform().rotation());
  }
}

}  // namespace
