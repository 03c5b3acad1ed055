#pragma once
// A plainer grip for avatars whose template marks points around the rim: each hand takes the first point
// on its own side of the wheel's centre, and when the point it takes changes it lets go over a quarter of a
// second and takes the new one over the next quarter.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <vector>

#include "platform/animation/animator.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Transform;
}

namespace talvyn {

class SteerWheelIKControl : public platform::Component, public platform::AnimatorIkPass {
 public:
  void Start() override;
  void OnAnimatorIk(platform::Animator& animator) override;

  // Choose a grip for one hand; false when no point lies on its side.
  bool PosForRightHand();
  bool PosForLeftHand();
  // `position` in the axes of `reference`, each axis taken as a unit vector.
  static glm::vec3 getRelativePosition(const platform::Transform& reference, glm::vec3 position);
  // Grip weight `delta` seconds after the hand changed point.
  static float GripWeight(float delta);

  platform::Handle<platform::Animator> animator;
  bool righthand = false;
  std::vector<platform::Handle<platform::Transform>> rightHandObj;  // right grips, in the order they are tried
  platform::Handle<platform::Transform> SteeringCenter;             // the wheel's frame
  glm::vec3 right_hand_pos{0};
  glm::quat right_hand_rot{1, 0, 0, 0};
  float right_hand_pause_start = 0;  // s on the level clock
  int right_hand_index = 0, right_last_hand_index = 0;
  float RH_IK_weight = 0;
  float r_delta = 0;  // s since the right hand changed point
  bool lefthand = false;
  std::vector<platform::Handle<platform::Transform>> leftHandObj;
  glm::vec3 left_hand_pos{0};
  glm::quat left_hand_rot{1, 0, 0, 0};
  float left_hand_pause_start = 0;
  int left_hand_index = 0, left_last_hand_index = 0;
  float LH_IK_weight = 0;
  float l_delta = 0;

 private:
  struct Grip {
    bool& found;
    const std::vector<platform::Handle<platform::Transform>>& points;
    glm::vec3& position;
    glm::quat& rotation;
    float& pause_start;
    int& index;
    int& last_index;
    float& weight;
    float& delta;
  };
  Grip Right();
  Grip Left();
  bool Choose(Grip grip, bool right_side);
  void Hold(platform::Animator& animator, Grip grip, platform::IkGoal goal, bool right_side);
  float Now() const;
};

}  // namespace talvyn
