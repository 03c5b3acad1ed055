// The seated driver's hands on a wheel of radius 0.18 m: grips around the rim, arms that reach them, and
// the gesture targets within reach.

#include "vehicle/driver/hands.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/rotation.h"
#include "platform/scene/world.h"
#include "vehicle/driver/steer_wheel_ik_control.h"
#include "vehicle/parts/steering_wheel.h"

namespace talvyn {
namespace {

using platform::IkGoal;
using platform::Transform;

constexpr float kMillimetre = 1e-3f;  // m
constexpr float kFrame = 0.02f;       // s
constexpr float kRim = 0.18f;         // m

// Degrees run from +x towards +y, so 0 is (0.18, 0, 0), 90 is the top of the rim and 180 is
// (-0.18, 0, 0).
glm::vec3 OnRim(float degrees) {
  return {kRim * std::cos(glm::radians(degrees)), kRim * std::sin(glm::radians(degrees)), 0};
}

// Everything hangs off world, which is declared first because the references below it are
// initialised from it in order. The grips are children of the column and not of the wheel object,
// so setting a steering angle does not carry them round by parenting.
struct SeatedDriver : ::testing::Test {
  SeatedDriver() {
    wheel.maxSteeringAngle = 270;
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddParameter("rightOpen", platform::ParameterType::kBool);
    controller->AddParameter("leftOpen", platform::ParameterType::kBool);
    controller->AddState("Sit", nullptr);
    animator.SetController(controller);
    Arm("R", {0.25f, 0.35f, -0.45f}, IkGoal::kRightHand);
    Arm("L", {-0.25f, 0.35f, -0.45f}, IkGoal::kLeftHand);
    h.anim = animator;
    h.wheel = wheel;
    // The first target of each hand is also the one that moves: the tests find its local position
    // changed as the wheel turns. Expected places are therefore written with OnRim and not read
    // back from it. Targets 2 and 3 climb the rim from the rest grip, and 4 and 5 descend it.
    h.rightIkTarget = Point("right", OnRim(0));
    h.rightIkTarget2 = Point("right2", OnRim(40));
    h.rightIkTarget3 = Point("right3", OnRim(80), platform::Euler(0, 0, 30));
    h.rightIkTarget4 = Point("right4", OnRim(-40));
    h.rightIkTarget5 = Point("right5", OnRim(-80), platform::Euler(10, 0, 0));
    h.leftIkTarget = Point("left", OnRim(180));
    h.leftIkTarget2 = Point("left2", OnRim(140));
    h.leftIkTarget3 = Point("left3", OnRim(100), platform::Euler(0, 0, -30));
    h.leftIkTarget4 = Point("left4", OnRim(220));
    h.leftIkTarget5 = Point("left5", OnRim(260));
    h.hintRight = Point("hintRight", {0.5f, -0.2f, -0.3f});
    h.hintLeft = Point("hintLeft", {-0.5f, -0.2f, -0.3f});
    h.gearBoxHandTarget = Point("gear", {0.25f, -0.1f, -0.2f});
    h.lightSwitchHandTarget = Point("light", {-0.1f, 0.05f, -0.1f});
    h.rhandStarterTarget = Point("key", {0.28f, 0.1f, -0.05f});
  }
  // Each arm is two bones of 0.3 m, a reach of 0.6 m. The right shoulder is about 0.574 m from its
  // rest grip, so that grip can be met exactly. The limb paths must match the parenting made here,
  // and HandAt follows the same path.
  void Arm(const std::string& side, glm::vec3 shoulder, IkGoal goal) {
    Transform& s = Bone("Shoulder." + side, avatar.transform(), shoulder);
    Transform& e = Bone("Elbow." + side, s, {0, 0, 0.3f});
    Bone("Hand." + side, e, {0, 0, 0.3f});
    animator.SetIkLimb(goal, "Shoulder." + side, "Shoulder." + side + "/Elbow." + side,
                       "Shoulder." + side + "/Elbow." + side + "/Hand." + side);
  }
  Transform& Bone(const std::string& name, Transform& parent, glm::vec3 at) {
    Transform& bone = world.CreateObject(name, &parent).transform();
    bone.SetLocalPosition(at);
    return bone;
  }
  // The default turn is the identity, since glm takes the w part of a quaternion first.
  Transform& Point(const std::string& name, glm::vec3 at, glm::quat turn = {1, 0, 0, 0}) {
    Transform& point = Bone(name, column.transform(), at);
    point.SetLocalRotation(turn);
    return point;
  }
  // Frames until the level clock has passed `seconds`, with the wheel held at `angle` degrees.
  void Run(float angle, float seconds = kFrame) {
    wheel.current_steering_angle = angle;
    // The small margin keeps rounding in the summed time from adding a frame: 0.1 s gives five
    // frames, and the default gives exactly one.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) world.RunFrame(kFrame);
  }
  glm::vec3 HandAt(const char* side) const {
    const std::string s = side;
    return avatar.transform().Find("Shoulder." + s + "/Elbow." + s + "/Hand." + s)->position();
  }

  platform::World world;
  platform::Object& column = world.CreateObject("column");
  SteeringWheel& wheel = world.CreateObject("wheel").AddComponent<SteeringWheel>();
  platform::Object& avatar = world.CreateObject("avatar");
  platform::Animator& animator = avatar.AddComponent<platform::Animator>();
  hands& h = avatar.AddComponent<hands>();
};

TEST(HandGesture, RisesToFullInAFifthOfASecondThenFallsAwayBy035) {
  // The rise is 5 × age and the fall is 2 × (0.35 - age), so the weight drops from nearly 1 to 0.3
  // at 0.2 s. Past 0.35 s the function itself goes below zero, -0.3 at 0.5 s.
  const struct {
    float age, weight;
  } rows[] = {{0, 0}, {0.1f, 0.5f}, {0.19f, 0.95f}, {0.2f, 0.3f}, {0.35f, 0}, {0.5f, -0.3f}};
  for (const auto& row : rows) EXPECT_NEAR(hands::handTimeFunction(row.age), row.weight, 1e-5f) << row.age;
}

TEST_F(SeatedDriver, BothHandsKeepTheirRestGripsAndStayClosedWithinSixtyDegrees) {
  Run(0, 1);  // past the gestures that every level starts with
  for (float angle : {-60.0f, -30.0f, 0.0f, 45.0f, 60.0f}) {
    Run(angle);
    EXPECT_LT(glm::distance(h.rightIkTarget->localPosition(), OnRim(0)), kMillimetre) << angle;
    EXPECT_LT(glm::distance(h.leftIkTarget->localPosition(), OnRim(180)), kMillimetre) << angle;
    EXPECT_FALSE(animator.GetBool("rightOpen")) << angle;
    EXPECT_FALSE(animator.GetBool("leftOpen")) << angle;
    EXPECT_LT(glm::distance(HandAt("R"), h.rightIkTarget->position()), kMillimetre) << angle;
    EXPECT_LT(glm::distance(HandAt("L"), h.leftIkTarget->position()), kMillimetre) << angle;
  }
}

TEST_F(SeatedDriver, TheHandSlidesOpenAlongTheRimAndClosesOnTheNextGripWithATwist) {
  Run(0, 1);
  // Between 60 and 90 degrees the hand goes from the first grip to the second, so 75 is halfway;
  // from 90 it heads for the third, and 100 is 10 / 30 of the way. By 115 it has already arrived
  // and closed. The path is the straight chord: halfway between the first two grips it is about
  // 0.169 m from the centre, not 0.18.
  const struct {
    float angle;
    glm::vec3 right;
    bool right_open;
  } rows[] = {
      {75, glm::mix(OnRim(0), OnRim(40), 0.5f), true},
      {90, OnRim(40), true},
      {100, glm::mix(OnRim(40), OnRim(80), 1.0f / 3), true},
      {115, OnRim(80), false},
  };
  for (const auto& row : rows) {
    Run(row.angle);
    EXPECT_LT(glm::distance(h.rightIkTarget->localPosition(), row.right), kMillimetre) << row.angle;
    EXPECT_EQ(animator.GetBool("rightOpen"), row.right_open) << row.angle;
    EXPECT_LT(glm::distance(HandAt("R"), h.rightIkTarget->position()), kMillimetre) << row.angle;
  }
  // The third grip's own turn comes first and the twist is applied in that grip's frame, so
  // swapping the factors would give another pose. A quaternion and its negative are the same
  // rotation, hence the absolute value; 0.9999 allows about 1.6 degrees.
  const glm::quat twisted = platform::Euler(0, 0, 30) * platform::Euler(-60, 0, 30);
  EXPECT_GT(std::fabs(glm::dot(h.rightIkTarget->localRotation(), twisted)), 0.9999f);

  Run(-90);  // the other way the left hand does the same
  EXPECT_LT(glm::distance(h.leftIkTarget->localPosition(), OnRim(140)), kMillimetre);
  EXPECT_TRUE(animator.GetBool("leftOpen"));
}

TEST_F(SeatedDriver, AWheelTurnedPastFullLockPosesTheHandsAsAtThreeHundredAndForty) {
  Run(0, 1);
  for (float lock : {340.0f, -340.0f}) {
    Run(lock, 0.1f);  // the far grip takes its twist a frame after the hand first uses it
    const glm::vec3 right = h.rightIkTarget->position(), left = h.leftIkTarget->position();
    const glm::quat right_turn = h.rightIkTarget->rotation();
    // At 510 or -510 degrees a single frame must reproduce the pose recorded at the lock.
    Run(lock * 1.5f);
    EXPECT_FLOAT_EQ(h.steerangle, lock);
    EXPECT_LT(glm::distance(h.rightIkTarget->position(), right), kMillimetre) << lock;
    EXPECT_LT(glm::distance(h.leftIkTarget->position(), left), kMillimetre) << lock;
    EXPECT_GT(std::fabs(glm::dot(h.rightIkTarget->rotation(), right_turn)), 0.9999f) << lock;
  }
}

TEST_F(SeatedDriver, EveryLevelStartsWithTheLeftHandAtTheLightsAndTheRightAtTheKey) {
  Run(0, 0.1f);  // every gesture is 0.1 s old: weight one half
  EXPECT_NEAR(h.lhandDownK, 0.5f, 0.01f);
  const glm::vec3 left = glm::mix(h.leftIkTarget->position(), h.lightSwitchHandTarget->position(), h.lhandDownK);
  // The two pulls on the right hand are chained, gear lever first and key second. With both
  // weights at one half the hand ends at a quarter rim, a quarter lever and a half key, so the
  // order matters.
  glm::vec3 right = glm::mix(h.rightIkTarget->position(), h.gearBoxHandTarget->position(), h.rhandDownK);
  right = glm::mix(right, h.rhandStarterTarget->position(), h.rhandDownStarterK);
  EXPECT_LT(glm::distance(HandAt("L"), left), kMillimetre);
  EXPECT_LT(glm::distance(HandAt("R"), right), kMillimetre);
  // At 0.4 s the raw curve would give -0.1, which would push the hands past the rim, away from the
  // targets. Finding them on the grips shows that no negative weight is applied.
  Run(0, 0.3f);  // and by 0.4 s both are back on the rim
  EXPECT_LT(glm::distance(HandAt("L"), h.leftIkTarget->position()), kMillimetre);
  EXPECT_LT(glm::distance(HandAt("R"), h.rightIkTarget->position()), kMillimetre);
}

TEST_F(SeatedDriver, AGearChangeSendsTheRightHandToTheLeverAndASecondOneStartsItAgain) {
  Run(0, 1);
  // A gesture is started by stamping it with the present level time; its age is counted from
  // there.
  h.rhandDownTime = static_cast<float>(world.time().timeSinceLevelLoad);
  Run(0, 0.16f);
  EXPECT_NEAR(h.rhandDownK, 0.8f, 0.01f);
  h.rhandDownTime = static_cast<float>(world.time().timeSinceLevelLoad);
  Run(0, 0.04f);
  // The restarted gesture is 0.04 s old, so its weight is 5 × 0.04 = 0.2. Had the first one run
  // on, it would be 0.2 s old and the weight would not be near 0.2.
  EXPECT_NEAR(h.rhandDownK, 0.2f, 0.01f);
  const glm::vec3 goal = glm::mix(h.rightIkTarget->position(), h.gearBoxHandTarget->position(), h.rhandDownK);
  EXPECT_LT(glm::distance(HandAt("R"), goal), kMillimetre);
  EXPECT_LT(glm::distance(HandAt("L"), h.leftIkTarget->position()), kMillimetre);
}

TEST_F(SeatedDriver, WithBothChoicesSetTheRightHandMakesEveryGesture) {
  h.UseRightHandForLight = h.UseLeftHandForGearbox = true;
  Run(0, 1);
  h.lhandDownTime = static_cast<float>(world.time().timeSinceLevelLoad);
  Run(0, 0.1f);
  // The light gesture keeps its own weight, lhandDownK, even though the right hand now makes it.
  const glm::vec3 goal = glm::mix(h.rightIkTarget->position(), h.lightSwitchHandTarget->position(), h.lhandDownK);
  EXPECT_LT(glm::distance(HandAt("R"), goal), kMillimetre);
  EXPECT_LT(glm::distance(HandAt("L"), h.leftIkTarget->position()), kMillimetre);
}

// The plainer grip: each hand on the first marked point on its side of the wheel's centre.
struct RimPoints : SeatedDriver {
  // The other hand component is switched off because both work on the same animator and its hand
  // goals. Each list gets the same four points in the same order, so index 0 is 60 degrees, 1 is
  // 120, 2 is -60 and 3 is -120.
  RimPoints() {
    h.SetEnabled(false);
    grip.animator = animator;
    grip.SteeringCenter = centre.transform();
    for (float degrees : {60.0f, 120.0f, -60.0f, -120.0f}) {
      Transform& point = Point("mark", OnRim(degrees));
      grip.rightHandObj.push_back(point);
      grip.leftHandObj.push_back(point);
    }
  }
  platform::Object& centre = world.CreateObject("centre");
  SteerWheelIKControl& grip = avatar.AddComponent<SteerWheelIKControl>();
};

TEST_F(RimPoints, EachHandTakesTheFirstPointOnItsSideAndRegripsOverHalfASecond) {
  Run(0, 1);
  EXPECT_EQ(grip.right_hand_index, 1);  // the first point with a negative coordinate across the wheel
  EXPECT_EQ(grip.left_hand_index, 0);
  EXPECT_FLOAT_EQ(grip.RH_IK_weight, 1);
  // This grip lies across the wheel from the right shoulder, about 0.597 m away and just inside
  // the 0.6 m reach.
  EXPECT_LT(glm::distance(HandAt("R"), OnRim(120)), kMillimetre);
  EXPECT_LT(glm::distance(HandAt("L"), OnRim(60)), kMillimetre);

  // The marks stay put and the frame that judges their sides turns. Seen from it, 60 and 120
  // degrees become -30 and 30, both positive, and -60 becomes -150, the first negative one. The
  // right hand therefore moves to index 2 while the left keeps 0.
  centre.transform().SetLocalRotation(platform::Euler(0, 0, 90));  // the wheel's frame a quarter turn on
  Run(0);
  EXPECT_EQ(grip.right_hand_index, 2);
  EXPECT_EQ(grip.left_hand_index, 0);
  EXPECT_NEAR(grip.RH_IK_weight, 1, 1e-5f);  // letting go starts from full
  // The weight falls and rises at 4 per second: 1 - 4 × 0.12 = 0.52 on the way down, zero at 0.25
  // s, and 4 × (0.38 - 0.25) = 0.52 on the way up. By 0.58 s it is held at 1.
  Run(0, 0.12f);
  EXPECT_NEAR(grip.RH_IK_weight, 0.52f, 0.01f);
  Run(0, 0.26f);
  EXPECT_NEAR(grip.RH_IK_weight, 0.52f, 0.01f);
  Run(0, 0.2f);
  EXPECT_FLOAT_EQ(grip.RH_IK_weight, 1);
}

TEST_F(RimPoints, WithoutPointsTheHandGoalIsLeftAlone) {
  // The left list keeps its points, so the right hand alone has nothing to hold. It stays 0.6 m
  // straight ahead of its shoulder, from z = -0.45 to 0.15.
  grip.rightHandObj.clear();
  Run(0, 1);
  EXPECT_FALSE(grip.righthand);
  EXPECT_LT(glm::distance(HandAt("R"), glm::vec3(0.25f, 0.35f, 0.15f)), kMillimetre);  // the arm as built
}

}  // namespace
}  // namespace talvyn
