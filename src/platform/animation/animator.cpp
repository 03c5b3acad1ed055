/*
 * Each evaluation advances the state playback, moves the root, and then poses the bones and solves
 * the limbs. Binding first resolves the clips' bone paths to indices into one bone list, which the
 * pose and keyed arrays share; anything that invalidates it clears bound_, and the next evaluation
 * binds again. During a fade the outgoing pose comes from a state still playing or from a frozen
 * copy of the last pose. Goals turn bones on top of the clip pose, and those turns are taken back
 * before the next pose is written.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/animation/two_bone_ik.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace platform {

namespace {

const char* TypeName(ParameterType type) {
  switch (type) {
    case ParameterType::kFloat:
      return "float";
    case ParameterType::kInt:
      return "int";
    case ParameterType::kBool:
      return "bool";
    case ParameterType::kTrigger:
      return "trigger";
  }
  return "?";
}

BonePose LocalPose(const Transform& t) { return {t.localPosition(), t.localRotation(), t.localScale()}; }

}  // namespace

// Without a controller, the playback and parameters keep their old contents, so the accessors
// below test controller_ before they use a state index.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  bound_ = false;
  if (!controller_) return;
  parameters_.Reset(controller_->parameters());
  playback_.Reset(*controller_);
}

// --- Parameters and states by name ---

void Animator::ReportOnce(std::string message) const {
  // The message text is the key, so one name can be reported both as missing and as the wrong
  // type. The set is not cleared by a new controller.
  if (reported_.insert(message).second) log::Error("Animator on '{}': {}", object().name(), message);
}

// Gives the parameter's index only when the type matches exactly; there is no conversion, so
// reading an int through GetFloat() yields 0. Callers take -1 as "do nothing" or as a default.
int Animator::Parameter(std::string_view name, ParameterType type) const {
  int index = controller_ ? controller_->FindParameter(name) : -1;
  if (index < 0) {
    ReportOnce(fmt::format("no parameter '{}'", name));
    return -1;
  }
  ParameterType actual = controller_->parameters()[static_cast<std::size_t>(index)].type;
  if (actual != type) {
    ReportOnce(fmt::format("parameter '{}' is a {}, not a {}", name, TypeName(actual), TypeName(type)));
    return -1;
  }
  return index;
}

int Animator::State(std::string_view name) const {
  int index = controller_ ? controller_->FindState(name) : -1;
  if (index < 0) ReportOnce(fmt::format("no state '{}'", name));
  return index;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Parameter(name, ParameterType::kFloat); i >= 0) parameters_.Set(i, value);
}
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Parameter(name, ParameterType::kInt); i >= 0) parameters_.Set(i, value);
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, ParameterType::kBool); i >= 0) parameters_.Set(i, value ? 1 : 0);
}
void Animator::SetTrigger(std::string_view name) {
  if (int i = Parameter(name, ParameterType::kTrigger); i >= 0) parameters_.Set(i, 1);
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, ParameterType::kTrigger); i >= 0) parameters_.Set(i, 0);
}
float Animator::GetFloat(std::string_view name) const {
  int i = Parameter(name, ParameterType::kFloat);
  return i < 0 ? 0.0f : static_cast<float>(parameters_.value(i));
}
int Animator::GetInteger(std::string_view name) const {
  int i = Parameter(name, ParameterType::kInt);
  return i < 0 ? 0 : static_cast<int>(parameters_.value(i));
}
bool Animator::GetBool(std::string_view name) const {
  int i = Parameter(name, ParameterType::kBool);
  return i >= 0 && parameters_.value(i) != 0;
}

void Animator::Play(std::string_view state, std::optional<float> normalized_time) {
  if (int i = State(state); i >= 0) playback_.Play(*controller_, i, normalized_time);
}

void Animator::CrossFade(std::string_view state, float seconds, float normalized_offset) {
  int i = State(state);
  if (i < 0) return;
  // A changed count after the call is how NoteCutShortFade() learns that a new fade began.
  int fades_before = playback_.fadesBegun();
  playback_.CrossFade(*controller_, i, seconds, normalized_offset);
  NoteCutShortFade(fades_before);
}

const std::string& Animator::currentStateName() const {
  // The function returns a reference, so the empty name needs storage that outlives the call.
  static const std::string kNone;
  int state = playback_.current().state;
  return controller_ && state >= 0 ? controller_->state(state).name : kNone;
}

std::uint32_t Animator::currentStateHash() const {
  int state = playback_.current().state;
  return controller_ && state >= 0 ? controller_->state(state).hash : 0;
}

float Animator::normalizedTime() const { return controller_ ? playback_.NormalizedTime(*controller_) : 0.0f; }

// --- Goals ---

void Animator::SetIkLimb(IkGoal goal, std::string_view root_bone, std::string_view middle_bone,
                         std::string_view end_bone) {
  limbs_[static_cast<std::size_t>(goal)].paths = {std::string(root_bone), std::string(middle_bone),
                                                  std::string(end_bone)};
  // The next evaluation binds everything again, not just this limb, and so takes new rest poses
  // for all bones.
  bound_ = false;
}

void Animator::SetIkPositionWeight(IkGoal goal, float weight) {
  Goal(goal).positionWeight = std::clamp(weight, 0.f, 1.f);
}
void Animator::SetIkRotationWeight(IkGoal goal, float weight) {
  Goal(goal).rotationWeight = std::clamp(weight, 0.f, 1.f);
}
void Animator::SetIkHintPositionWeight(IkGoal goal, float weight) {
  Goal(goal).hintWeight = std::clamp(weight, 0.f, 1.f);
}

// --- Evaluation ---

void Animator::LateUpdate() { Evaluate(world().time().deltaTime); }

void Animator::Evaluate(float seconds) {
  if (!controller_ || controller_->states().empty()) return;
  if (!bound_) Bind();
  // Taken before Advance(), which can begin a fade through a transition.
  int fades_before = playback_.fadesBegun();
  playback_.Advance(*controller_, parameters_, seconds * speed_);
  // Must come before PoseBones(): pose_ still holds the last evaluation's pose here, and that is
  // what a frozen fade starts from.
  NoteCutShortFade(fades_before);
  MoveRoot();
  // Leaves the goal turns of the last visible evaluation in place too; they are undone once posing
  // resumes.
  if (culling_ == AnimatorCulling::kCullUpdateTransforms && !visible_) return;
  // PoseBones() writes only keyed bones, so an unkeyed limb bone would otherwise keep its old turn
  // and gain another on top.
  UndoGoals();
  PoseBones();
  RunIkPass();
}

// Builds the bone list, each clip's track-to-bone table and the limb handles. The pose arrays are
// sized to the bone list, so they are made last and all stored poses start afresh.
void Animator::Bind() {
  bones_.clear();
  bone_index_.clear();
  clip_bones_.clear();
  for (const AnimatorState& state : controller_->states()) {
    // States may share a clip; its tracks need binding only once.
    if (!state.clip || clip_bones_.contains(state.clip.get())) continue;
    std::vector<int>& indices = clip_bones_[state.clip.get()];
    // One entry is added per track, even for a bone not found, because SampleState() uses the
    // track's position to look up the bone.
    for (const BoneTrack& track : state.clip->tracks()) indices.push_back(BindBone(track.path, *state.clip));
  }
  for (Limb& limb : limbs_) BindLimb(limb);
  pose_.assign(bones_.size(), {});
  keyed_.assign(bones_.size(), 0);
  frozen_pose_.assign(bones_.size(), {});
  frozen_keyed_.assign(bones_.size(), 0);
  bound_ = true;
}

// Paths are shared across clips, so a bone keyed by several has one index. A failed lookup is
// remembered as -1 as well, which limits the warning to one per path in each binding.
int Animator::BindBone(const std::string& path, const AnimationClip& clip) {
  if (auto known = bone_index_.find(path); known != bone_index_.end()) return known->second;
  Transform* bone = path.empty() ? &transform() : transform().Find(path);
  int index = -1;
  if (bone) {
    index = static_cast<int>(bones_.size());
    // The rest pose is whatever local pose the bone has at this moment.
    bones_.push_back({bone, LocalPose(*bone)});
  } else {
    log::Warning("Animator on '{}': clip '{}' keys '{}', which is not below it", object().name(), clip.name(), path);
  }
  bone_index_.emplace(path, index);
  return index;
}

void Animator::BindLimb(Limb& limb) {
  if (limb.paths[0].empty()) return;  // no limb set for this goal
  for (std::size_t i = 0; i < limb.paths.size(); ++i) {
    limb.bones[i] = transform().Find(limb.paths[i]);
    // One bone not found leaves the whole limb unsolved, as SolveLimb() needs all three.
    if (!limb.bones[i]) log::Error("Animator on '{}': no limb bone '{}'", object().name(), limb.paths[i]);
  }
}

// Acts only if a fade has begun since `fades_before` and its outgoing side is a frozen pose,
// marked by a negative state. If a fade from A to B is interrupted by one to C, the mix of A and B
// last computed becomes the start of the new fade.
void Animator::NoteCutShortFade(int fades_before) {
  const auto& previous = playback_.previous();
  if (playback_.fadesBegun() == fades_before || !previous || previous->state >= 0) return;
  frozen_pose_ = pose_;  // the pose last shown, which the new fade starts from
  frozen_keyed_ = keyed_;
}

// Fills `pose` for every bone, starting from rest so that bones this clip does not key still have
// a value to blend with. It only sets marks in keyed_, so sampling two states leaves the union of
// their bones marked.
void Animator::SampleState(const PlayingState& playing, std::vector<BonePose>& pose) {
  for (std::size_t b = 0; b < bones_.size(); ++b) pose[b] = bones_[b].rest;
  const auto& clip = controller_->state(playing.state).clip;
  auto bound = clip ? clip_bones_.find(clip.get()) : clip_bones_.end();
  if (bound == clip_bones_.end()) return;
  const std::vector<int>& indices = bound->second;
  float clip_time = clip->ClipTime(playing.time);
  std::span<const BoneTrack> tracks = clip->tracks();
  for (std::size_t t = 0; t < tracks.size(); ++t) {
    if (indices[t] < 0) continue;
    auto b = static_cast<std::size_t>(indices[t]);
    pose[b] = tracks[t].Sample(clip_time, bones_[b].rest);
    keyed_[b] = 1;
  }
}

void Animator::PoseBones() {
  std::fill(keyed_.begin(), keyed_.end(), 0);
  from_pose_.resize(bones_.size());
  const auto& previous = playback_.previous();
  if (previous && previous->state >= 0) SampleState(*previous, from_pose_);
  if (previous && previous->state < 0) {
    from_pose_ = frozen_pose_;
    for (std::size_t b = 0; b < bones_.size(); ++b) keyed_[b] |= frozen_keyed_[b];
  }
  // Overwrites the last pose, so a frozen copy has to be taken before this.
  SampleState(playback_.current(), pose_);
  float weight = playback_.weight();
  for (std::size_t b = 0; b < bones_.size(); ++b) {
    Transform* bone = bones_[b].transform.get();
    // A bone keyed by neither side is left alone. One keyed only by the outgoing state is still
    // written, and fades toward its rest pose.
    if (!keyed_[b] || !bone) continue;
    // At weight 0.25, a position going from x = 0 to x = 1 is written as x = 0.25.
    if (previous) pose_[b] = Blend(from_pose_[b], pose_[b], weight);
    bone->SetLocalPositionAndRotation(pose_[b].position, pose_[b].rotation);
    if (bone->localScale() != pose_[b].scale) bone->SetLocalScale(pose_[b].scale);
  }
}

void Animator::MoveRoot() {
  auto travel = [&](const PlayingState& playing) -> RootMotion {
    // A frozen pose does not travel. With one on the outgoing side, a step of 0.4 at weight 0.25
    // moves the root by 0.1.
    if (playing.state < 0) return {};
    const auto& clip = controller_->state(playing.state).clip;
    return clip ? clip->MotionBetween(playing.lastTime, playing.time) : RootMotion{};
  };
  RootMotion motion = travel(playback_.current());
  if (const auto& previous = playback_.previous()) {
    RootMotion from = travel(*previous);
    float weight = playback_.weight();
    motion = {Interpolate(from.position, motion.position, weight), Interpolate(from.rotation, motion.rotation, weight)};
  }
  Transform& root = transform();
  // Converted while the root still has its old rotation, since the travel is measured in the axes
  // it had when the step began.
  delta_position_ = root.TransformVector(motion.position);
  delta_rotation_ = motion.rotation;
  if (apply_root_motion_)
    root.SetPositionAndRotation(root.position() + delta_position_, root.rotation() * delta_rotation_);
}

void Animator::RunIkPass() {
  // Only the weights are cleared. A pass that sets no weight this time leaves its limb as the clip
  // posed it.
  for (GoalState& goal : goals_) goal.positionWeight = goal.rotationWeight = goal.hintWeight = 0;
  for (AnimatorIkPass* pass : object().GetComponents<AnimatorIkPass>()) {
    // AnimatorIkPass is not itself a Component, so the cast is what gives access to the enabled
    // state; a pass that fails it is skipped.
    auto* component = dynamic_cast<Component*>(pass);
    if (component && component->isActiveAndEnabled()) pass->OnAnimatorIk(*this);
  }
  for (std::size_t g = 0; g < kGoals; ++g) SolveLimb(limbs_[g], goals_[g]);
}

// Bends the limb by turning bones, without moving any joint directly. The position weight slides
// the target from where the end is now: at 0.5 the limb reaches for the point halfway to the goal.
void Animator::SolveLimb(const Limb& limb, const GoalState& goal) {
  Transform* root = limb.bones[0].get();
  Transform* middle = limb.bones[1].get();
  Transform* end = limb.bones[2].get();
  if (!root || !middle || !end) return;
  if (goal.positionWeight > 0) {
    TwoBoneLimb now{root->position(), middle->position(), end->position()};
    glm::vec3 target = Interpolate(now.end, goal.position, goal.positionWeight);
    glm::vec3 hint = Interpolate(now.middle, goal.hint, goal.hintWeight);
    TwoBoneLimb solved = SolveTwoBone(now, target, hint);
    Turn(*root, TurnBetween(now.middle - now.root, solved.middle - now.root) * root->rotation());
    // Read again after the root's turn, which has carried the middle and end joints along; the
    // positions in `now` are out of date for this step.
    glm::vec3 elbow = middle->position();
    Turn(*middle, TurnBetween(end->position() - elbow, solved.end - elbow) * middle->rotation());
  }
  // Comes last, because turning the root and middle bones also swings the end bone.
  if (goal.rotationWeight > 0) Turn(*end, Interpolate(end->rotation(), goal.rotation, goal.rotationWeight));
}

// Saves the local rotation, not the world one, so that undoing it still fits after the parents
// have moved.
void Animator::Turn(Transform& bone, glm::quat world_rotation) {
  before_goals_.emplace_back(bone, bone.localRotation());
  bone.SetRotation(world_rotation);
}

void Animator::UndoGoals() {
  // Latest first, so a bone turned twice gets its first rotation back.
  for (auto it = before_goals_.rbegin(); it != before_goals_.rend(); ++it) {
    // A bone whose handle gives nothing any more is skipped.
    if (Transform* bone = it->first.get()) bone->SetLocalRotation(it->second);
  }
  before_goals_.clear();
}

}  // namespace platform
