#pragma once
// Poses of the driver figure, built from where the feet, hands and pelvis should be, and sampled into clips.
// Legs and arms are solved as two-bone chains in the figure's side plane, so a foot that a clip plants on
// the floor really moves along the floor under the body, at the speed the clip asks for.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>

#include "platform/animation/animation_clip.h"

namespace talvyn::content::racer {

// One side's limb angles, degrees about the figure's x axis (positive swings the far end backward) unless
// the field says otherwise.
struct Limb {
  glm::quat upper{1, 0, 0, 0}, lower{1, 0, 0, 0}, end{1, 0, 0, 0};
};

struct Pose {
  glm::vec3 hips{0, 0, 0};  // the pelvis, from the root
  glm::quat hipsTurn{1, 0, 0, 0};
  glm::quat spine{1, 0, 0, 0}, chest{1, 0, 0, 0}, neck{1, 0, 0, 0}, head{1, 0, 0, 0};
  Limb leftLeg, rightLeg, leftArm, rightArm;
};

// A leg whose ankle goes to `ankle` (root axes; x is ignored) from a pelvis at `hips`, with the sole kept at
// `toe` degrees of pitch in the root's axes (0 flat on the floor). The knee bends forward.
Limb LegTo(glm::vec3 hips, float side_x, glm::vec3 ankle, float toe = 0);
// An arm whose wrist goes to `wrist` (side plane, root axes, pelvis unturned, upright spine); the elbow bends
// backward. `spread` degrees lift the arm out to the side first.
Limb ArmTo(const Pose& pose, float side_x, glm::vec3 wrist, float spread = 0);
// Degrees about x, then the rest as Euler angles (about z, then x, then y).
glm::quat Pitch(float degrees);
glm::quat Turn(float x, float y, float z);

// The ankle of a foot on a stride: planted and sliding back for the share `stance` of the cycle, then
// swung forward lifted by up to `lift`. `phase` is 0..1 of the cycle, the foot touching down at 0.
glm::vec3 StrideAnkle(float phase, float stance, float reach, float lift);

// Samples `pose` (a function of seconds into the clip) at `keys` evenly spaced times, both ends included.
void SampleInto(platform::AnimationClip& clip, int keys, const std::function<Pose(float)>& pose);

}  // namespace talvyn::content::racer
