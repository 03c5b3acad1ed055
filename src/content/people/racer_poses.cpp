#include "content/people/racer_poses.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/people/racer_rig.h"
#include "platform/math/rotation.h"

namespace talvyn::content::racer {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kShortest = 0.05f;   // m: a chain folded tighter than this would flip
constexpr float kStraight = 0.999f;  // share of the full length: a straight chain keeps a trace of bend

// A bone hanging straight down, swung forward by `degrees` (backward when negative).
glm::quat Forward(float degrees) { return Pitch(-degrees); }

struct Bend {
  float upper;  // degrees forward of straight down
  float lower;  // degrees the lower bone bends back (knee) or forward (elbow) relative to the upper
};

// The two angles that put the end of a chain `reach` away along the side plane (y up, z forward) from its
// root. `knee`: the middle joint goes forward (a leg); otherwise backward (an arm's elbow).
Bend SolveChain(glm::vec2 reach, float upper, float lower, bool knee) {
  const float full = (upper + lower) * kStraight;
  const float d = std::clamp(glm::length(reach), kShortest, full);
  const float towards = std::atan2(reach.y, -reach.x);  // forward of straight down
  const float root = std::acos(std::clamp((upper * upper + d * d - lower * lower) / (2 * upper * d), -1.0f, 1.0f));
  const float middle =
      std::acos(std::clamp((upper * upper + lower * lower - d * d) / (2 * upper * lower), -1.0f, 1.0f));
  const float bend = kPi - middle;
  const float first = knee ? towards + root : towards - root;
  return {glm::degrees(first), glm::degrees(bend)};
}
}  // namespace

glm::quat Pitch(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)); }
glm::quat Turn(float x, float y, float z) { return platform::Euler(x, y, z); }

Limb LegTo(glm::vec3 hips, float side_x, glm::vec3 ankle, float toe) {
  (void)side_x;
  const glm::vec3 hip = hips + glm::vec3(0, kHipJoint.y, kHipJoint.z);
  // The solver's plane: x is down-positive height difference, y forward.
  const Bend b = SolveChain({ankle.y - hip.y, ankle.z - hip.z}, kThigh, kShin, true);
  Limb leg;
  leg.upper = Forward(b.upper);
  leg.lower = Forward(-b.lower);
  leg.end = Forward(b.lower - b.upper) * Pitch(toe);
  return leg;
}

Limb ArmTo(const Pose& pose, float side_x, glm::vec3 wrist, float spread) {
  const glm::vec3 shoulder = pose.hips + kSpine + kChest + glm::vec3(0, kShoulder.y, kShoulder.z);
  const Bend b = SolveChain({wrist.y - shoulder.y, wrist.z - shoulder.z}, kUpperArm, kForearm, false);
  const glm::quat out = glm::angleAxis(glm::radians(side_x > 0 ? spread : -spread), glm::vec3(0, 0, 1));
  const glm::quat parent = pose.hipsTurn * pose.spine * pose.chest;
  Limb arm;
  arm.upper = glm::inverse(parent) * out * Forward(b.upper);
  arm.lower = Forward(b.lower);
  return arm;
}

glm::vec3 StrideAnkle(float phase, float stance, float reach, float lift) {
  phase -= std::floor(phase);
  if (phase < stance) return {0, kAnkleHeight, reach - 2 * reach * phase / stance};
  // The swing leaves and meets the floor at the stance's own speed, so the foot never jerks.
  const float u = (phase - stance) / (1 - stance);
  const float m = -2 * reach * (1 - stance) / stance;
  const float u2 = u * u, u3 = u2 * u;
  const float z = (2 * u3 - 3 * u2 + 1) * -reach + (u3 - 2 * u2 + u) * m + (-2 * u3 + 3 * u2) * reach + (u3 - u2) * m;
  return {0, kAnkleHeight + lift * std::sin(kPi * u), z};
}

void SampleInto(platform::AnimationClip& clip, int keys, const std::function<Pose(float)>& pose) {
  auto limb = [&clip](const std::string& upper, const std::string& lower, const std::string& end, float t,
                      const Limb& l) {
    clip.Rotation(upper, t, l.upper).Rotation(lower, t, l.lower).Rotation(end, t, l.end);
  };
  for (int i = 0; i < keys; ++i) {
    const float t = clip.length() * static_cast<float>(i) / static_cast<float>(keys - 1);
    const Pose p = pose(t);
    clip.Position(kHips, t, p.hips).Rotation(kHips, t, p.hipsTurn);
    clip.Rotation(kSpineBone, t, p.spine).Rotation(kChestBone, t, p.chest);
    clip.Rotation(kNeckBone, t, p.neck).Rotation(kHeadBone, t, p.head);
    limb(Thigh("L"), Shin("L"), FootBone("L"), t, p.leftLeg);
    limb(Thigh("R"), Shin("R"), FootBone("R"), t, p.rightLeg);
    limb(UpperArm("L"), Forearm("L"), HandBone("L"), t, p.leftArm);
    limb(UpperArm("R"), Forearm("R"), HandBone("R"), t, p.rightArm);
  }
}

}  // namespace talvyn::content::racer
