#include "content/people/racer_clips.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "content/people/racer_poses.h"
#include "content/people/racer_rig.h"

namespace talvyn::content::racer {

namespace {
using platform::AnimationClip;
constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr float kStandingHips = kHipsHeight - 0.015f;  // m: knees soft, never locked straight
constexpr float kLegReach = 0.755f;                    // m from hip joint to ankle that still reads as relaxed
constexpr int kKeysPerCycle = 33;

float Wave(float t, float period, float shift = 0) { return std::sin(kTau * (t / period + shift)); }
float Ease(float u) { return 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * std::clamp(u, 0.0f, 1.0f)); }
// 0 before `from`, 1 after `to`, eased between.
float Span(float n, float from, float to) { return Ease((n - from) / (to - from)); }

Limb Straight(float upper, float lower = 0, float end = 0) { return {Pitch(-upper), Pitch(lower), Pitch(end)}; }

// The pelvis as high as both ankles allow at the given reach, and never above a relaxed stand.
float HipsOver(glm::vec3 left, glm::vec3 right, float reach) {
  auto over = [reach](glm::vec3 ankle) {
    return ankle.y + std::sqrt(std::max(reach * reach - ankle.z * ankle.z, 0.0f)) - kHipJoint.y;
  };
  return std::min({kStandingHips, over(left), over(right)});
}

struct Gait {
  float period;           // s, one full cycle of both feet
  float stance;           // share of the cycle a foot is planted
  float speed;            // m/s the planted foot slides back at
  float lift;             // m the swinging ankle rises
  float reach;            // m, hip to ankle allowed
  float lean;             // degrees the back leans forward
  float armSwing, elbow;  // degrees
};

// A foot planted for `stance` of the cycle slides back by speed × stance × period, from +half that to −half.
Pose GaitPose(const Gait& g, float t) {
  const float phase = t / g.period;
  const float half = 0.5f * g.speed * g.stance * g.period;
  const glm::vec3 right = StrideAnkle(phase, g.stance, half, g.lift);
  const glm::vec3 left = StrideAnkle(phase + 0.5f, g.stance, half, g.lift);
  Pose p;
  p.hips = {0, HipsOver(left, right, g.reach), 0};
  p.hipsTurn = Turn(0, 5 * Wave(t, g.period, 0.25f), 0);  // the pelvis turns with the leading leg
  p.spine = Pitch(g.lean);
  p.chest = Turn(0, -8 * Wave(t, g.period, 0.25f), 0);  // the shoulders counter it
  p.neck = Pitch(-0.6f * g.lean);
  p.rightLeg = LegTo(p.hips, 1, right, right.y > kAnkleHeight + 0.01f ? 15 * (right.y - kAnkleHeight) / g.lift : 0);
  p.leftLeg = LegTo(p.hips, -1, left, left.y > kAnkleHeight + 0.01f ? 15 * (left.y - kAnkleHeight) / g.lift : 0);
  // Each arm swings with the opposite leg: forward while that leg's foot is planted ahead.
  const float swing = g.armSwing * Wave(t, g.period, 0.25f);
  p.rightArm = Straight(-swing, 0, 0);
  p.rightArm.lower = Pitch(-g.elbow);
  p.leftArm = Straight(swing, 0, 0);
  p.leftArm.lower = Pitch(-g.elbow);
  return p;
}

std::shared_ptr<AnimationClip> GaitClip(const char* name, const Gait& g) {
  auto clip = std::make_shared<AnimationClip>(name, g.period, AnimationClip::kLoop);
  SampleInto(*clip, kKeysPerCycle, [&g](float t) { return GaitPose(g, t); });
  return clip;
}

std::shared_ptr<AnimationClip> Sampled(const char* name, float length, AnimationClip::WrapMode wrap, int keys,
                                       const std::function<Pose(float)>& pose) {
  auto clip = std::make_shared<AnimationClip>(name, length, wrap);
  SampleInto(*clip, keys, pose);
  return clip;
}

// Both arms alike, mirrored across the body: swung `forward`, twisted and lifted `out` to the side, the elbow
// bent by `elbow` degrees.
void BothArms(Pose& p, float forward, float twist, float out, float elbow) {
  p.rightArm.upper = Turn(-forward, twist, out);
  p.leftArm.upper = Turn(-forward, -twist, -out);
  p.rightArm.lower = p.leftArm.lower = Pitch(-elbow);
}

Pose StandingPose(float t) {
  Pose p;
  p.hips = {0, kStandingHips, 0};
  p.chest = Pitch(-1.5f * Wave(t, 3.0f));  // breathing
  p.head = Turn(2 * Wave(t, 3.0f, 0.2f), 6 * Wave(t, 6.0f), 0);
  p.rightLeg = LegTo(p.hips, 1, {0, kAnkleHeight, 0.02f});
  p.leftLeg = LegTo(p.hips, -1, {0, kAnkleHeight, -0.02f});
  BothArms(p, 4, 0, 7, 12);
  return p;
}
}  // namespace

std::shared_ptr<const AnimationClip> StandClip() {
  auto clip = std::make_shared<AnimationClip>("Stand", 6.0f, AnimationClip::kLoop);
  SampleInto(*clip, 25, StandingPose);
  return clip;
}

std::shared_ptr<const AnimationClip> WalkClip() {
  return GaitClip("Walk", {.period = 0.9f,
                           .stance = 0.6f,
                           .speed = kWalkSpeed,
                           .lift = 0.1f,
                           .reach = kLegReach,
                           .lean = 4,
                           .armSwing = 18,
                           .elbow = 15});
}

std::shared_ptr<const AnimationClip> RunClip() {
  // The feet overlap on the floor for a couple of frames, so that the landing foot is already the lower one
  // when the trailing foot leaves: the body is always carried by a planted foot.
  return GaitClip("Run", {.period = 0.6f,
                          .stance = 0.56f,
                          .speed = kRunSpeed,
                          .lift = 0.24f,
                          .reach = 0.74f,
                          .lean = 12,
                          .armSwing = 40,
                          .elbow = 85});
}

// Stepping on the spot, the pelvis leading the turn; the controller turns the body.
std::shared_ptr<const AnimationClip> TurnClip(bool right) {
  const float side = right ? 1.0f : -1.0f;
  return Sampled(right ? "Right" : "Left", 0.8f, AnimationClip::kLoop, 17, [side](float t) {
    Pose p = StandingPose(t);
    const glm::vec3 r = StrideAnkle(t / 0.8f, 0.6f, 0.0f, 0.07f), l = StrideAnkle(t / 0.8f + 0.5f, 0.6f, 0.0f, 0.07f);
    p.hips.y = kStandingHips - 0.02f;
    p.hipsTurn = Turn(0, side * (6 + 3 * Wave(t, 0.4f)), 0);
    p.head = Turn(0, side * 12, 0);
    p.rightLeg = LegTo(p.hips, 1, r);
    p.leftLeg = LegTo(p.hips, -1, l);
    return p;
  });
}

// A crouch, the spring at 0.4 s with the arms thrown forward, then head first.
std::shared_ptr<const AnimationClip> DiveClip() {
  return Sampled("Dive", 1.6f, AnimationClip::kOnce, 33, [](float t) {
    const float crouch = Span(t, 0.0f, 0.35f) * (1 - Span(t, 0.4f, 0.6f));
    const float tip = Span(t, 0.45f, 1.3f);
    Pose p;
    p.hips = {0, kStandingHips - 0.26f * crouch, 0};
    p.hipsTurn = Pitch(115 * tip);
    p.spine = Pitch(30 * crouch);
    p.chest = Pitch(10 * crouch);
    p.neck = Pitch(-25 * crouch);
    if (t < 0.45f) {
      p.rightLeg = LegTo(p.hips, 1, {0, kAnkleHeight, 0.05f});
      p.leftLeg = LegTo(p.hips, -1, {0, kAnkleHeight, 0.05f});
    } else {
      p.rightLeg = p.leftLeg = Straight(-5 * tip, 5, 30 * tip);  // legs together, toes pointed
    }
    const float arms = -50 * crouch + 175 * Span(t, 0.4f, 0.75f);  // back in the crouch, overhead in flight
    BothArms(p, arms, 0, 8 - 8 * Span(t, 0.4f, 0.75f), 0);
    return p;
  });
}

// Treading water: the legs pedal, the arms scull out to the sides.
std::shared_ptr<const AnimationClip> FloatClip() {
  return Sampled("Float", 2.0f, AnimationClip::kLoop, 33, [](float t) {
    Pose p;
    p.hips = {0, kStandingHips, 0};
    p.hipsTurn = Pitch(-8);
    p.neck = Pitch(6);
    p.rightLeg = Straight(25 + 18 * Wave(t, 1.0f), -45 - 20 * Wave(t, 1.0f, 0.25f), 25);
    p.leftLeg = Straight(25 + 18 * Wave(t, 1.0f, 0.5f), -45 - 20 * Wave(t, 1.0f, 0.75f), 25);
    BothArms(p, 35, 25 * Wave(t, 1.0f), 60, 35);  // sculling
    return p;
  });
}

// Front crawl: face down, the arms turning over in turn, a flutter kick and a roll with each stroke.
std::shared_ptr<const AnimationClip> FreestyleClip() {
  constexpr float kStroke = 1.4f;  // s for both arms
  return Sampled("Freestyle", kStroke, AnimationClip::kLoop, 41, [](float t) {
    const float phase = t / kStroke;
    Pose p;
    p.hips = {0, kStandingHips, 0};
    p.hipsTurn = Pitch(86) * Turn(0, 18 * Wave(t, kStroke), 0);
    p.neck = Pitch(-25);
    p.head = Turn(0, 20 * std::max(0.0f, Wave(t, kStroke, 0.1f)), 0);  // a breath to the side every stroke
    p.rightLeg = Straight(14 * Wave(t, kStroke / 3), -12 - 10 * Wave(t, kStroke / 3, 0.2f), 45);
    p.leftLeg = Straight(14 * Wave(t, kStroke / 3, 0.5f), -12 - 10 * Wave(t, kStroke / 3, 0.7f), 45);
    auto arm = [](float u) {
      u -= std::floor(u);
      Limb a;
      a.upper = Pitch(-(180 - 360 * u));  // from reaching ahead, down through the pull, back over the top
      const bool recovering = u > 0.5f;
      a.lower = Pitch(recovering ? -70 * std::sin(std::numbers::pi_v<float> * (u - 0.5f) * 2) : -20);
      return a;
    };
    p.rightArm = arm(phase);
    p.leftArm = arm(phase + 0.5f);
    return p;
  });
}

constexpr float kClimbLength = 3.0f;         // s
constexpr float kPull = 0.9f;                // m the body rises hanging from the hands
constexpr float kOnto = 0.95f;               // m more it rises climbing onto the edge
constexpr float kForward = 0.45f;            // m it moves in over the edge
constexpr glm::vec3 kHold{0, 1.95f, 0.22f};  // the hands over the head while hanging

// Out of the water over a ledge. The hands reach the edge by 0.24 of the clip and hang; the body pulls up
// until 0.78, a knee goes onto the edge and the figure moves onto it between 0.81 and 0.87, and stands by
// the end. The body's travel is root motion; the hands stay where they hold the edge.
std::shared_ptr<const AnimationClip> LedgeClimbClip() {
  auto clip = std::make_shared<AnimationClip>("VerticalLedgeGrab", kClimbLength, AnimationClip::kOnce);
  auto travel = [](float n) {
    return glm::vec3(0, kPull * Span(n, 0.3f, 0.78f) + kOnto * Span(n, 0.78f, 0.9f), kForward * Span(n, 0.78f, 0.9f));
  };
  for (int i = 0; i <= 40; ++i) {
    const float n = static_cast<float>(i) / 40.0f;
    clip->Motion(n * kClimbLength, travel(n));
  }
  SampleInto(*clip, 41, [&travel](float t) {
    const float n = t / kClimbLength;
    const glm::vec3 moved = travel(n);
    const float reach = Span(n, 0.0f, 0.22f);
    const float kneel = Span(n, 0.78f, 0.84f) * (1 - Span(n, 0.88f, 1.0f));
    const float stand = Span(n, 0.88f, 1.0f);
    Pose p;
    p.hips = {0, kStandingHips - 0.3f * kneel, 0};
    p.spine = Pitch(35 * kneel);
    p.neck = Pitch(-25 * kneel);
    // The hands rise to the hold, then stay on the edge while the body climbs past them.
    glm::vec3 hands = glm::mix(glm::vec3(0, 1.0f, 0.15f), kHold, reach) - glm::vec3(0, moved.y, moved.z);
    hands.y = std::max(hands.y, 0.45f + 0.4f * stand);
    hands.z = glm::mix(hands.z, 0.05f, stand);
    p.rightArm = ArmTo(p, 1, hands, 10);
    p.leftArm = ArmTo(p, -1, hands, 10);
    const float tuck = Span(n, 0.55f, 0.8f) * (1 - stand);
    p.rightLeg = LegTo(p.hips, 1, {0, kAnkleHeight + 0.45f * tuck, 0.25f * tuck});
    p.leftLeg = LegTo(p.hips, -1, {0, kAnkleHeight + 0.1f * tuck, -0.2f * tuck});
    return p;
  });
  return clip;
}

// Arms thrown up and legs bent, for a driver off his feet.
std::shared_ptr<const AnimationClip> FallClip() {
  return Sampled("fmFall", 0.8f, AnimationClip::kLoop, 17, [](float t) {
    Pose p;
    p.hips = {0, kStandingHips, 0};
    p.hipsTurn = Pitch(-10);
    p.rightLeg = Straight(35 + 10 * Wave(t, 0.8f), -60, 20);
    p.leftLeg = Straight(15 - 10 * Wave(t, 0.8f), -30, 20);
    p.rightArm.upper = Turn(-150 + 25 * Wave(t, 0.8f), 0, 40);
    p.rightArm.lower = Pitch(-30);
    p.leftArm.upper = Turn(-150 - 25 * Wave(t, 0.8f), 0, -40);
    p.leftArm.lower = Pitch(-30);
    return p;
  });
}

std::shared_ptr<const platform::AnimatorController> DriverController() {
  static const std::shared_ptr<const platform::AnimatorController> made = [] {
    auto controller = std::make_shared<platform::AnimatorController>();
    controller->AddParameter("state", platform::ParameterType::kInt);
    // In the order of the on-foot states' values.
    const std::shared_ptr<const AnimationClip> clips[] = {StandClip(),      WalkClip(), RunClip(),   TurnClip(true),
                                                          TurnClip(false),  DiveClip(), FloatClip(), FreestyleClip(),
                                                          LedgeClimbClip(), FallClip()};
    for (const auto& clip : clips) controller->AddState(clip->name(), clip);
    for (int value = 0; value < static_cast<int>(std::size(clips)); ++value) {
      controller->AddAnyStateTransition(
          clips[value]->name(),
          {.conditions = {{"state", platform::ConditionMode::kEquals, static_cast<float>(value)}}, .duration = 0.15f});
    }
    return std::shared_ptr<const platform::AnimatorController>(controller);
  }();
  return made;
}

}  // namespace talvyn::content::racer
