#pragma once
// The component that animates the hierarchy below its object: it plays its controller's states, blends
// them while a transition fades, writes the bones' local poses, turns the clips' travel into root motion,
// and lets the components beside it place hand and foot goals that a two-bone solver then reaches.
//
// It runs in the late update, ahead of other late updates: the frame updates have set its parameters and
// moved the goal targets by then, and cameras and followers that run later in the late update see the pose
// of this frame. Bones it does not key keep whatever pose they have.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/animation/animation_clip.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/animator_parameters.h"
#include "platform/animation/state_playback.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/transform.h"

namespace platform {

class Animator;

// A component on the animator's object that places goals. Called on every evaluation, after the clips
// have posed the bones and before the limbs are solved, while it is active and enabled.
class AnimatorIkPass {
 public:
  virtual ~AnimatorIkPass() = default;
  virtual void OnAnimatorIk(Animator& animator) = 0;
};

enum class IkGoal { kLeftHand, kRightHand, kLeftFoot, kRightFoot };

enum class AnimatorCulling {
  kAlwaysAnimate,
  kCullUpdateTransforms,  // while unseen: states, transitions and root motion go on; bones stay as they are
};

class Animator : public Component {
 public:
  static constexpr int kExecutionOrder = -100;

  // Starts the controller's first state and its parameters' defaults.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }
  // Finds the clips' bones again (after bones were added, renamed or moved) and takes their rest poses.
  void Rebind() { bound_ = false; }

  // --- Parameters. An unknown name, or one of another type, is logged as an error once and ignored.
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;

  // --- States. An unknown state is logged as an error once and ignored.
  // Without a time, a state already playing goes on and another starts from its beginning.
  void Play(std::string_view state, std::optional<float> normalized_time = std::nullopt);
  void CrossFade(std::string_view state, float seconds, float normalized_offset = 0);
  // The state playing, or fading in during a transition; empty before any state exists.
  const std::string& currentStateName() const;
  std::uint32_t currentStateHash() const;
  bool IsState(std::string_view name) const { return currentStateName() == name; }
  // The current state's time over its length: 0.5 halfway, 2.25 a quarter into the third loop. A clip
  // played once holds its last pose while this goes on past 1.
  float normalizedTime() const;
  bool isInTransition() const { return playback_.previous().has_value(); }
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // --- Root motion: the clips' travel over the last evaluation, in world space (position) and in the
  // object's own axes (rotation). Applied to the object's transform when enabled, else only reported.
  bool applyRootMotion() const { return apply_root_motion_; }
  void SetApplyRootMotion(bool apply) { apply_root_motion_ = apply; }
  glm::vec3 deltaPosition() const { return delta_position_; }
  glm::quat deltaRotation() const { return delta_rotation_; }

  // --- Culling; drawing tells the animator whether anything of it is seen.
  void SetCullingMode(AnimatorCulling mode) { culling_ = mode; }
  void SetVisible(bool visible) { visible_ = visible; }

  // --- Goals. A limb is three bones by path from this object: root joint, middle joint, end. They are
  // found when the animator binds (first evaluation, or after Rebind).
  // Goals and weights hold for one evaluation: set them in OnAnimatorIk. Positions and rotations are in
  // world space; the rotation is the one the end bone takes. Weights are clamped to 0..1.
  void SetIkLimb(IkGoal goal, std::string_view root_bone, std::string_view middle_bone, std::string_view end_bone);
  void SetIkPosition(IkGoal goal, glm::vec3 position) { Goal(goal).position = position; }
  void SetIkPositionWeight(IkGoal goal, float weight);
  void SetIkRotation(IkGoal goal, glm::quat rotation) { Goal(goal).rotation = rotation; }
  void SetIkRotationWeight(IkGoal goal, float weight);
  // The elbow or knee bends toward the hint; at weight 0 it keeps the bend the clip gave it.
  void SetIkHintPosition(IkGoal goal, glm::vec3 position) { Goal(goal).hint = position; }
  void SetIkHintPositionWeight(IkGoal goal, float weight);

  // Runs the animator on by `seconds`: transitions, pose, root motion, goals. The late update calls it with
  // the frame time; a paused menu or a test may call it directly.
  void Evaluate(float seconds);

  void LateUpdate() override;

 private:
  struct Bone {
    Handle<Transform> transform;
    BonePose rest;
  };
  struct Limb {
    std::array<std::string, 3> paths;  // root joint, middle joint, end
    std::array<Handle<Transform>, 3> bones;
  };
  struct GoalState {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 hint{0};
    float positionWeight = 0;
    float rotationWeight = 0;
    float hintWeight = 0;
  };
  static constexpr std::size_t kGoals = 4;

  GoalState& Goal(IkGoal goal) { return goals_[static_cast<std::size_t>(goal)]; }
  int Parameter(std::string_view name, ParameterType type) const;
  int State(std::string_view name) const;
  void ReportOnce(std::string message) const;

  void Bind();
  void BindLimb(Limb& limb);
  int BindBone(const std::string& path, const AnimationClip& clip);
  void NoteCutShortFade(int fades_before);
  void SampleState(const PlayingState& playing, std::vector<BonePose>& pose);
  void PoseBones();
  void MoveRoot();
  void RunIkPass();
  void SolveLimb(const Limb& limb, const GoalState& goal);
  void Turn(Transform& bone, glm::quat world_rotation);
  void UndoGoals();

  std::shared_ptr<const AnimatorController> controller_;
  AnimatorParameters parameters_;
  StatePlayback playback_;
  float speed_ = 1;
  bool apply_root_motion_ = false;
  glm::vec3 delta_position_{0};
  glm::quat delta_rotation_{1, 0, 0, 0};
  AnimatorCulling culling_ = AnimatorCulling::kAlwaysAnimate;
  bool visible_ = true;

  // Every bone some state's clip keys, and for each clip the bone of each of its tracks (-1: not found).
  bool bound_ = false;
  std::vector<Bone> bones_;
  std::unordered_map<std::string, int> bone_index_;
  std::unordered_map<const AnimationClip*, std::vector<int>> clip_bones_;
  // Poses of the last evaluation and of a fade cut short; `keyed` marks bones some clip posed.
  std::vector<BonePose> pose_, from_pose_, frozen_pose_;
  std::vector<char> keyed_, frozen_keyed_;

  std::array<Limb, kGoals> limbs_;
  // Local rotations the goals changed, put back before the next pose: goals never add up across frames,
  // and a bone that no clip keys returns to its own pose once the goals stop.
  std::vector<std::pair<Handle<Transform>, glm::quat>> before_goals_;
  std::array<GoalState, kGoals> goals_;

  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace platform
