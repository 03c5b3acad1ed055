#pragma once
// What an animator can do, shared by every animator that plays it: its parameters, its named states (each a
// clip at a speed) and the transitions between them. Built by code once; animators keep their own values
// and playback.
//
//   auto driver = std::make_shared<AnimatorController>();
//   driver->AddParameter("state", ParameterType::kInt);
//   driver->AddState("Stand", stand_clip);  // the first state is where play starts
//   driver->AddState("Walk", walk_clip);
//   driver->AddAnyStateTransition("Walk", {.conditions = {{"state", ConditionMode::kEquals, 1}}, .duration = 0.2f});

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animation_clip.h"

namespace platform {

enum class ParameterType { kFloat, kInt, kBool, kTrigger };

struct ParameterDefinition {
  std::string name;
  ParameterType type;
  float defaultValue = 0;  // an int's or bool's default is read as one
};

enum class ConditionMode {
  kIf,     // a bool or trigger is set
  kIfNot,  // a bool is clear
  kGreater,
  kLess,
  kEquals,  // ints only
  kNotEqual,
};

struct Condition {
  std::string parameter;
  ConditionMode mode = ConditionMode::kIf;
  float threshold = 0;
  int parameterIndex = -1;  // set when the transition is added
};

struct Transition {
  std::vector<Condition> conditions;  // all must hold
  // Normalised time of the source state from which it may fire; none: at any time. Below 1 on a looping
  // state it is reached again in every cycle.
  std::optional<float> exitTime;
  float duration = 0.1f;  // s of cross-fade
  float offset = 0;       // normalised time at which the destination starts
  int destination = -1;   // set when the transition is added
};

struct AnimatorState {
  std::string name;
  std::uint32_t hash = 0;
  std::shared_ptr<const AnimationClip> clip;  // may be empty: the state then poses nothing
  float speed = 1;
  std::vector<Transition> transitions;

  // A state without a clip counts one second as its whole length.
  float length() const { return clip ? clip->length() : 1.0f; }
};

// A stable hash of a state's name, for code that compares states often.
std::uint32_t StateHash(std::string_view name);

class AnimatorController {
 public:
  void AddParameter(std::string name, ParameterType type, float default_value = 0);
  // Returns the state's index. The first state added is where play starts.
  int AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
  // Both states must exist, and every condition must name a parameter; otherwise an error is logged and the
  // transition is left out.
  void AddTransition(std::string_view from, std::string_view to, Transition transition);
  // Checked before the current state's own transitions; never fires into the state already playing.
  void AddAnyStateTransition(std::string_view to, Transition transition);

  // -1 when there is none.
  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;

  std::span<const AnimatorState> states() const { return states_; }
  const AnimatorState& state(int index) const { return states_[static_cast<std::size_t>(index)]; }
  std::span<const Transition> anyStateTransitions() const { return any_state_; }
  std::span<const ParameterDefinition> parameters() const { return parameters_; }

 private:
  bool Check(Transition& transition, std::string_view to) const;

  std::vector<ParameterDefinition> parameters_;
  std::vector<AnimatorState> states_;
  std::vector<Transition> any_state_;
  std::map<std::string, int, std::less<>> state_index_;
  std::map<std::string, int, std::less<>> parameter_index_;
};

}  // namespace platform
