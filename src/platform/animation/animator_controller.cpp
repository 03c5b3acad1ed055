/*
 * Builds the tables an animator plays from, turning names into indices on the way. Parameters and
 * states are only ever appended, each with a map from name to position, so an index once handed
 * out stays right. States and parameters must be added before a transition that names them, since
 * names are looked up once, as the transition is added.
 */
#include "platform/animation/animator_controller.h"

#include "platform/log/log.h"

namespace platform {

std::uint32_t StateHash(std::string_view name) {
  // 32-bit FNV-1a: the same on every machine and every run.
  std::uint32_t hash = 2166136261u;
  for (char c : name) {
    // Without the cast, a byte from 0x80 up would be sign-extended where char is signed and change
    // the upper 24 bits too.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

void AnimatorController::AddParameter(std::string name, ParameterType type, float default_value) {
  if (FindParameter(name) >= 0) {
    log::Error("Animator parameter '{}' is defined twice", name);
    return;
  }
  // The map copies the name before the next line moves it away; the size before the push is the
  // new index.
  parameter_index_.emplace(name, static_cast<int>(parameters_.size()));
  parameters_.push_back({std::move(name), type, default_value});
}

int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
  if (int existing = FindState(name); existing >= 0) {
    log::Error("Animator state '{}' is defined twice", name);
    // The first definition stays as it was: the new clip and speed are dropped.
    return existing;
  }
  int index = static_cast<int>(states_.size());
  state_index_.emplace(name, index);
  std::uint32_t hash = StateHash(name);
  states_.push_back({std::move(name), hash, std::move(clip), speed, {}});
  return index;
}

// Fills in the indices on the caller's own copy, which is stored only on true, so a half-resolved
// one is never kept. An empty condition list passes.
bool AnimatorController::Check(Transition& transition, std::string_view to) const {
  transition.destination = FindState(to);
  if (transition.destination < 0) {
    log::Error("Animator transition to unknown state '{}'", to);
    return false;
  }
  for (Condition& condition : transition.conditions) {
    condition.parameterIndex = FindParameter(condition.parameter);
    if (condition.parameterIndex < 0) {
      log::Error("Animator transition to '{}' tests unknown parameter '{}'", to, condition.parameter);
      return false;
    }
  }
  return true;
}

void AnimatorController::AddTransition(std::string_view from, std::string_view to, Transition transition) {
  int source = FindState(from);
  if (source < 0) {
    log::Error("Animator transition from unknown state '{}'", from);
    return;
  }
  if (Check(transition, to)) states_[static_cast<std::size_t>(source)].transitions.push_back(std::move(transition));
}

void AnimatorController::AddAnyStateTransition(std::string_view to, Transition transition) {
  if (Check(transition, to)) any_state_.push_back(std::move(transition));
}

int AnimatorController::FindState(std::string_view name) const {
  auto found = state_index_.find(name);
  return found == state_index_.end() ? -1 : found->second;
}

int AnimatorController::FindParameter(std::string_view name) const {
  auto found = parameter_index_.find(name);
  return found == parameter_index_.end() ? -1 : found->second;
}

}  // namespace platform
