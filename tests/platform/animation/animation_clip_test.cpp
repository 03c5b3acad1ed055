#include "platform/animation/animation_clip.h"

#include <gtest/gtest.h>

namespace {

using platform::AnimationClip;
using platform::BonePose;

constexpr float kEpsilon = 1e-5f;

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = kEpsilon) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

float DegreesBetween(glm::quat a, glm::quat b) {
  return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

TEST(AnimationClip, SamplesKeysExactlyAndInterpolatesBetweenThem) {
  AnimationClip clip("wave", 1.0f);
  clip.Position("Arm", 0.0f, {0, 0, 0}).Position("Arm", 1.0f, {0, 2, 4});
  clip.Rotation("Arm", 0.0f, Yaw(0)).Rotation("Arm", 0.5f, Yaw(90)).Rotation("Arm", 1.0f, Yaw(-170));
  const BonePose rest{{7, 7, 7}, Yaw(30), {2, 2, 2}};
  const platform::BoneTrack* arm = clip.Track("Arm");
  ASSERT_NE(arm, nullptr);

  ExpectNear(arm->Sample(1.0f, rest).position, {0, 2, 4});
  EXPECT_LT(DegreesBetween(arm->Sample(0.5f, rest).rotation, Yaw(90)), 0.01f);
  ExpectNear(arm->Sample(0.25f, rest).position, {0, 0.5f, 1});
  EXPECT_LT(DegreesBetween(arm->Sample(0.25f, rest).rotation, Yaw(45)), 0.01f);
  // 90 to -170 is 100 degrees the short way round, through 180, not 260 back through 0.
  EXPECT_LT(DegreesBetween(arm->Sample(0.75f, rest).rotation, Yaw(140)), 0.01f);
  ExpectNear(arm->Sample(0.5f, rest).scale, rest.scale);  // a channel without keys keeps the bone's own
  EXPECT_EQ(clip.Track("Leg"), nullptr);
}

TEST(AnimationClip, LoopsWrapAndClipsPlayedOnceHoldTheirEnds) {
  struct Case {
    AnimationClip::WrapMode wrap;
    float play_time;  // s
    float clip_time;  // s
  };
  const Case cases[] = {
      {AnimationClip::kLoop, 0.5f, 0.5f},   {AnimationClip::kLoop, 2.5f, 0.5f}, {AnimationClip::kLoop, 2.0f, 0.0f},
      {AnimationClip::kLoop, -0.5f, 1.5f},  {AnimationClip::kOnce, 2.5f, 2.0f}, {AnimationClip::kOnce, -1.0f, 0.0f},
      {AnimationClip::kOnce, 1.25f, 1.25f},
  };
  for (const Case& c : cases) {
    AnimationClip clip("c", 2.0f, c.wrap);
    EXPECT_FLOAT_EQ(clip.ClipTime(c.play_time), c.clip_time) << c.play_time << (c.wrap ? " looping" : " once");
  }
}

TEST(AnimationClip, TravelAddsUpOverLoopsInTheAxesTheBodyTurnedTo) {
  // Each cycle walks 1 m forward while turning a quarter right.
  AnimationClip arc("arc", 1.0f, AnimationClip::kLoop);
  arc.Motion(0.0f, {0, 0, 0}, Yaw(0)).Motion(1.0f, {0, 0, 1}, Yaw(90));
  // Half a metre, seen from the axes it had at 0.25 s: it has turned a quarter of a quarter since the start.
  float turned = glm::radians(22.5f);
  ExpectNear(arc.MotionBetween(0.25f, 0.75f).position, {-0.5f * std::sin(turned), 0, 0.5f * std::cos(turned)});
  platform::RootMotion two_cycles = arc.MotionBetween(0.0f, 2.0f);
  ExpectNear(two_cycles.position, {1, 0, 1});  // the second metre goes along the turned forward axis
  EXPECT_LT(DegreesBetween(two_cycles.rotation, Yaw(180)), 0.01f);
  platform::RootMotion wrapped = arc.MotionBetween(0.5f, 1.5f);  // half of one cycle, half of the next
  platform::RootMotion whole = arc.MotionBetween(0.0f, 1.0f);
  EXPECT_LT(DegreesBetween(wrapped.rotation, whole.rotation), 0.01f);

  AnimationClip climb("climb", 1.0f);
  climb.Motion(0.0f, {0, 0, 0}).Motion(1.0f, {0, 2, 0});
  ExpectNear(climb.MotionBetween(0.5f, 3.0f).position, {0, 1, 0});  // played once, it stops at the end
}

}  // namespace
