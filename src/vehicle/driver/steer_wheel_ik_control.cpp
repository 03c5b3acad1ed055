#include "vehicle/driver/steer_wheel_ik_control.h"

#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn {

namespace {
constexpr float kShortAxis = 1e-5f;  // an axis shorter than this counts as none
constexpr float kLetGo = 0.25f;      // s to let go of the old point, and again to take the new one
constexpr float kFirstPause = 1.0f;  // s: the right hand starts as if it had changed point this long ago

glm::vec3 Unit(glm::vec3 axis) { return glm::length(axis) < kShortAxis ? glm::vec3(0) : glm::normalize(axis); }
}  // namespace

float SteerWheelIKControl::Now() const { return static_cast<float>(world().time().timeSinceLevelLoad); }

void SteerWheelIKControl::Start() { right_hand_pause_start = Now() - kFirstPause; }

glm::vec3 SteerWheelIKControl::getRelativePosition(const platform::Transform& reference, glm::vec3 position) {
  const glm::vec3 d = position - reference.position();
  return {glm::dot(d, Unit(reference.right())), glm::dot(d, Unit(reference.up())),
          glm::dot(d, Unit(reference.forward()))};
}

float SteerWheelIKControl::GripWeight(float delta) {
  if (delta < kLetGo) return 1 - delta / kLetGo;
  if (delta > kLetGo && delta < 2 * kLetGo) return (delta - kLetGo) / kLetGo;
  return 1;
}

SteerWheelIKControl::Grip SteerWheelIKControl::Right() {
  return {righthand,        rightHandObj,          right_hand_pos, right_hand_rot, right_hand_pause_start,
          right_hand_index, right_last_hand_index, RH_IK_weight,   r_delta};
}

SteerWheelIKControl::Grip SteerWheelIKControl::Left() {
  return {lefthand,        leftHandObj,          left_hand_pos, left_hand_rot, left_hand_pause_start,
          left_hand_index, left_last_hand_index, LH_IK_weight,  l_delta};
}

bool SteerWheelIKControl::PosForRightHand() { return Choose(Right(), false); }
bool SteerWheelIKControl::PosForLeftHand() { return Choose(Left(), true); }

// The right hand takes the first point left of the centre's right axis as seen on the wheel (negative
// coordinate), the left hand the first on the positive side. Without one the last grip stays.
bool SteerWheelIKControl::Choose(Grip grip, bool positive_side) {
  grip.found = false;
  if (!SteeringCenter) return false;
  for (std::size_t i = 0; i < grip.points.size(); ++i) {
    const platform::Transform* point = grip.points[i].get();
    if (!point) continue;
    const float across = getRelativePosition(*SteeringCenter, point->position()).x;
    if (positive_side ? across > 0 : across < 0) {
      grip.position = point->position();
      grip.rotation = point->rotation();
      grip.index = static_cast<int>(i);
      grip.found = true;
      return true;
    }
  }
  return false;
}

void SteerWheelIKControl::Hold(platform::Animator& animator, Grip grip, platform::IkGoal goal, bool positive_side) {
  grip.last_index = grip.index;
  const bool found = Choose(grip, positive_side);
  const float now = Now();
  if (grip.index != grip.last_index) grip.pause_start = now;
  grip.delta = now - grip.pause_start;
  grip.weight = GripWeight(grip.delta);
  if (!found || grip.points.empty()) return;
  animator.SetIkPositionWeight(goal, grip.weight);
  animator.SetIkRotationWeight(goal, grip.weight);
  animator.SetIkPosition(goal, grip.position);
  animator.SetIkRotation(goal, grip.rotation);
}

void SteerWheelIKControl::OnAnimatorIk(platform::Animator& pass) {
  if (!animator) return;
  Hold(pass, Right(), platform::IkGoal::kRightHand, false);
  Hold(pass, Left(), platform::IkGoal::kLeftHand, true);
}

}  // namespace talvyn
