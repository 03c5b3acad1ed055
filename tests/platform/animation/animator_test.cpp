#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include "platform/scene/world.h"
#include "support/logged_errors.h"

namespace {

using platform::AnimationClip;
using platform::Animator;
using platform::AnimatorController;
using platform::ConditionMode;
using platform::IkGoal;
using platform::Object;
using platform::ParameterType;
using platform::Transform;
using platform::World;

constexpr float kFrame = 0.125f;  // s; a power of two keeps the sums of frame times exact

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

// A figure whose hips sit at a height that tells which state poses them: 1 m standing, 0.5 m crouching,
// and 0.8 m swinging from 0.6 m to 1.0 m while waving.
struct Figure : ::testing::Test {
  Figure() {
    auto stand = std::make_shared<AnimationClip>("stand", 1.0f, AnimationClip::kLoop);
    stand->Position("Hips", 0, {0, 1, 0});
    auto crouch = std::make_shared<AnimationClip>("crouch", 1.0f, AnimationClip::kLoop);
    crouch->Position("Hips", 0, {0, 0.5f, 0});
    auto wave = std::make_shared<AnimationClip>("wave", 0.5f);
    wave->Position("Hips", 0, {0, 0.6f, 0}).Position("Hips", 0.5f, {0, 1.0f, 0});

    controller->AddParameter("state", ParameterType::kInt);
    controller->AddParameter("wave", ParameterType::kTrigger);
    controller->AddState("Stand", stand);
    controller->AddState("Crouch", crouch, 2.0f);  // twice as fast: 0.5 s a cycle
    controller->AddState("Wave", wave);
    controller->AddTransition(
        "Stand", "Crouch", {.conditions = {{"state", ConditionMode::kEquals, 1}}, .exitTime = 0.5f, .duration = 0.25f});
    controller->AddTransition("Crouch", "Stand", {.conditions = {{"state", ConditionMode::kEquals, 0}}, .duration = 0});
    controller->AddAnyStateTransition("Wave", {.conditions = {{"wave", ConditionMode::kIf}}, .duration = 0});
    controller->AddTransition("Wave", "Stand", {.exitTime = 1.0f, .duration = 0});
    animator.SetController(controller);
  }

  float hips() const { return hips_bone.localPosition().y; }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world.RunFrame(kFrame);
  }

  World world;
  Object& body = world.CreateObject("racer");
  Transform& hips_bone = world.CreateObject("Hips", &body.transform()).transform();
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
  Animator& animator = body.AddComponent<Animator>();
};

TEST_F(Figure, TransitionWaitsForItsExitTimeThenCrossFadesIntoTheNewState) {
  Run(2 * kFrame);
  EXPECT_TRUE(animator.IsState("Stand"));
  EXPECT_FLOAT_EQ(hips(), 1.0f);
  animator.SetInteger("state", 1);
  world.RunFrame(kFrame);  // normalised 0.375: the exit time 0.5 is not reached yet
  EXPECT_TRUE(animator.IsState("Stand"));
  world.RunFrame(kFrame);  // 0.5: the transition starts
  EXPECT_TRUE(animator.IsState("Crouch"));
  EXPECT_EQ(animator.currentStateHash(), platform::StateHash("Crouch"));
  EXPECT_TRUE(animator.isInTransition());
  EXPECT_FLOAT_EQ(hips(), 1.0f);  // the fade begins from the pose that was shown
  world.RunFrame(kFrame);         // half of the 0.25 s fade
  EXPECT_FLOAT_EQ(hips(), 0.75f);
  world.RunFrame(kFrame);
  EXPECT_FALSE(animator.isInTransition());
  EXPECT_FLOAT_EQ(hips(), 0.5f);
  // Two frames at twice the speed into a 1 s clip: 0.5 s of it, half a cycle.
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
  Run(4 * kFrame);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 1.5f);  // the count of cycles goes on
  animator.SetInteger("state", 0);
  world.RunFrame(kFrame);
  EXPECT_TRUE(animator.IsState("Stand"));
  EXPECT_FLOAT_EQ(hips(), 1.0f);  // no fade: at once
}

TEST_F(Figure, TriggerFiresOnceAndAPlayedOnceStateLeavesAtItsEnd) {
  world.RunFrame(kFrame);
  animator.SetTrigger("wave");
  world.RunFrame(kFrame);
  EXPECT_TRUE(animator.IsState("Wave"));
  EXPECT_FLOAT_EQ(hips(), 0.6f);
  world.RunFrame(kFrame);
  EXPECT_FLOAT_EQ(hips(), 0.7f);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.25f);
  Run(3 * kFrame);  // reaches the end of its 0.5 s, then its exit
  EXPECT_TRUE(animator.IsState("Stand"));
  Run(4 * kFrame);
  EXPECT_TRUE(animator.IsState("Stand"));  // the trigger was used up
}

TEST_F(Figure, PlayJumpsOrGoesOnAndCrossFadeCutShortStartsFromWhatWasShown) {
  animator.Play("Wave", 0.5f);
  world.RunFrame(0);
  EXPECT_FLOAT_EQ(hips(), 0.8f);
  world.RunFrame(kFrame);
  animator.Play("Wave");  // already playing: goes on
  world.RunFrame(0);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.75f);

  animator.Play("Crouch");
  animator.CrossFade("Stand", 1.0f);
  Run(4 * kFrame);  // halfway from 0.5 to 1
  EXPECT_FLOAT_EQ(hips(), 0.75f);
  animator.CrossFade("Wave", 1.0f, 0.5f);  // cuts the first fade short
  world.RunFrame(0);
  EXPECT_FLOAT_EQ(hips(), 0.75f);  // no jump
  world.RunFrame(kFrame);          // an eighth of the way from there to the wave at 0.375 s (0.9 m)
  EXPECT_FLOAT_EQ(hips(), 0.75f + (0.9f - 0.75f) * 0.125f);
}

TEST_F(Figure, UnknownNamesAreReportedOnceAndChangeNothing) {
  animator.SetInteger("speed", 3);
  animator.SetInteger("speed", 4);
  animator.SetBool("state", true);
  animator.Play("Fly");
  EXPECT_EQ(test_support::CurrentErrors().Take().size(), 3u);
  world.RunFrame(kFrame);
  EXPECT_TRUE(animator.IsState("Stand"));
  EXPECT_EQ(animator.GetInteger("state"), 0);
}

TEST(RootMotion, MovesTheObjectAlongItsOwnAxesOrOnlyReportsTheTravel) {
  World world;
  auto walk = std::make_shared<AnimationClip>("walk", 1.0f, AnimationClip::kLoop);
  walk->Motion(0, {0, 0, 0}).Motion(1, {0, 0, 2});  // 2 m/s forward
  auto controller = std::make_shared<AnimatorController>();
  controller->AddState("Walk", walk);
  auto walker = [&](bool apply) -> Animator& {
    Object& object = world.CreateObject(apply ? "moved" : "reported");
    object.transform().SetPositionAndRotation({5, 0, 0}, Yaw(90));  // facing +x
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    animator.SetApplyRootMotion(apply);
    return animator;
  };
  Animator& moved = walker(true);
  Animator& reported = walker(false);
  for (int frame = 0; frame < 12; ++frame) world.RunFrame(kFrame);  // 1.5 s: one loop and a half

  glm::vec3 end = moved.transform().position();
  EXPECT_NEAR(end.x, 8.0f, 1e-4f);
  EXPECT_NEAR(end.z, 0.0f, 1e-4f);
  EXPECT_EQ(reported.transform().position(), glm::vec3(5, 0, 0));
  EXPECT_NEAR(reported.deltaPosition().x, 0.25f, 1e-5f);  // one frame's travel
  EXPECT_NEAR(glm::length(reported.deltaPosition()), 0.25f, 1e-5f);
}

}  // namespace
