/*
 * Checks that inverse kinematics brings a hand to its goal while a looping clip keeps moving the
 * arm, and that the clip alone poses the arm once the component setting the goal is disabled. The
 * fixture hangs a shoulder, elbow and hand under a body that is both moved and turned, so mixing
 * up local and world space would show as a miss. The tests set world-space targets on the
 * component, run frames, then read the bones back.
 */
#include <gtest/gtest.h>

#include "platform/animation/animator.h"
#include "platform/scene/world.h"

namespace {

using platform::AnimationClip;
using platform::Animator;
using platform::AnimatorController;
using platform::IkGoal;
using platform::Object;
using platform::Transform;
using platform::World;

constexpr float kMillimetre = 1e-3f;  // m

// Places the right hand's goal, as a steering-wheel grip would.
struct Grip : platform::Component, platform::AnimatorIkPass {
  // Weights of 1 ask for the goal in full. Nothing here sets them back to 0: the second test needs
  // disabling this component to be enough to free the arm.
  void OnAnimatorIk(Animator& animator) override {
    animator.SetIkPosition(IkGoal::kRightHand, goal);
    animator.SetIkPositionWeight(IkGoal::kRightHand, 1);
    animator.SetIkRotation(IkGoal::kRightHand, rotation);
    animator.SetIkRotationWeight(IkGoal::kRightHand, 1);
    animator.SetIkHintPosition(IkGoal::kRightHand, hint);
    animator.SetIkHintPositionWeight(IkGoal::kRightHand, 1);
  }
  glm::vec3 goal{0};
  glm::quat rotation{1, 0, 0, 0};
  glm::vec3 hint{0};
};

// A seated driver turned to face +x, whose idle clip swings the right arm, with the right hand's goal set.
struct Driver : ::testing::Test {
  Driver() {
    body.transform().SetPositionAndRotation({10, 0, 5}, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    Transform& shoulder = Bone("Shoulder.R", body.transform(), {-0.2f, 1.4f, 0});
    Transform& elbow = Bone("Elbow.R", shoulder, {0, 0, 0.3f});
    Bone("Hand.R", elbow, {0, 0, 0.28f});
    auto idle = std::make_shared<AnimationClip>("idle", 1.0f, AnimationClip::kLoop);
    // The first and last keys are equal, so the loop closes without a jump. Only the shoulder has
    // keys.
    idle->Rotation("Shoulder.R", 0, glm::angleAxis(0.3f, glm::vec3(1, 0, 0)))
        .Rotation("Shoulder.R", 0.5f, glm::angleAxis(-0.3f, glm::vec3(1, 0, 0)))
        .Rotation("Shoulder.R", 1, glm::angleAxis(0.3f, glm::vec3(1, 0, 0)));
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", idle);
    animator.SetController(controller);
    animator.SetIkLimb(IkGoal::kRightHand, "Shoulder.R", "Shoulder.R/Elbow.R", "Shoulder.R/Elbow.R/Hand.R");
  }
  Transform& Bone(const char* name, Transform& parent, glm::vec3 offset) {
    Transform& bone = world.CreateObject(name, &parent).transform();
    bone.SetLocalPosition(offset);
    return bone;
  }
  Transform& find(const char* path) { return *body.transform().Find(path); }

  World world;
  Object& body = world.CreateObject("driver");
  Animator& animator = body.AddComponent<Animator>();
  Grip& grip = body.AddComponent<Grip>();
};

TEST_F(Driver, HandReachesItsGoalEveryFrameWithTheElbowTowardTheHint) {
  glm::vec3 shoulder_at = body.transform().TransformPoint({-0.2f, 1.4f, 0});
  // About 0.39 m from the shoulder, well inside the arm's 0.3 + 0.28 = 0.58 m, so the elbow has to
  // bend and the hint picks the side.
  grip.goal = shoulder_at + glm::vec3(0.35f, -0.15f, 0.1f);
  grip.rotation = glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 0, 1));
  for (float hint_height : {-1.0f, 3.0f}) {
    grip.hint = shoulder_at + glm::vec3(0.2f, hint_height, 0);
    for (int frame = 0; frame < 3; ++frame) {  // the clip re-poses the arm each frame; the reach must not drift
      world.RunFrame(0.1f);
      EXPECT_LT(glm::distance(find("Shoulder.R/Elbow.R/Hand.R").position(), grip.goal), kMillimetre);
    }
    float elbow_height = find("Shoulder.R/Elbow.R").position().y;
    float line_height = (shoulder_at.y + grip.goal.y) / 2;  // about where the straight line runs below the elbow
    EXPECT_EQ(elbow_height > line_height, hint_height > 0) << hint_height;
    glm::quat hand = find("Shoulder.R/Elbow.R/Hand.R").rotation();
    // A quaternion and its negative are the same rotation, hence the abs; the bound allows about
    // half a degree.
    EXPECT_GT(std::abs(glm::dot(hand, grip.rotation)), 0.99999f);
  }
}

TEST_F(Driver, AGoalPassSwitchedOffLeavesTheArmToTheClip) {
  // About 0.54 m from the shoulder, so within reach: the hand misses it below only because the
  // goal no longer applies.
  grip.goal = body.transform().TransformPoint({0.2f, 1.2f, 0.3f});
  world.RunFrame(0.1f);
  grip.SetEnabled(false);
  world.RunFrame(0.0f);  // the clip alone, at the same time
  glm::vec3 hand = find("Shoulder.R/Elbow.R/Hand.R").position();
  EXPECT_GT(glm::distance(hand, grip.goal), 0.1f);
  // The first frame bent the elbow, which the clip has no key for, so a leftover bend would fail
  // here.
  glm::vec3 clip_hand = find("Shoulder.R").TransformPoint({0, 0, 0.58f});  // the arm straight, as keyed
  EXPECT_LT(glm::distance(hand, clip_hand), kMillimetre);
}

}  // namespace
