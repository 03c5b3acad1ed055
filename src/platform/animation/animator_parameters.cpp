/*
 * Fills the values from the definitions, tests conditions against them by index and clears the
 * triggers a taken transition used.
 */
#include "platform/animation/animator_parameters.h"

namespace platform {

void AnimatorParameters::Reset(std::span<const ParameterDefinition> definitions) {
  values_.clear();
  for (const ParameterDefinition& definition : definitions) {
    bool whole = definition.type != ParameterType::kFloat;
    // The cast through int drops the fraction: an int's default of 2.7 starts as 2, a bool's 0.5
    // as 0, that is, clear.
    values_.push_back(whole ? static_cast<double>(static_cast<int>(definition.defaultValue)) : definition.defaultValue);
  }
}

bool AnimatorParameters::Holds(const Condition& condition) const {
  double v = value(condition.parameterIndex);
  double threshold = condition.threshold;
  switch (condition.mode) {
    case ConditionMode::kIf:
      return v != 0;
    case ConditionMode::kIfNot:
      return v == 0;
    case ConditionMode::kGreater:
      return v > threshold;
    case ConditionMode::kLess:
      return v < threshold;
    case ConditionMode::kEquals:
      return v == threshold;
    case ConditionMode::kNotEqual:
      return v != threshold;
  }
  return false;
}

void AnimatorParameters::ConsumeTriggers(const AnimatorController& controller, const Transition& transition) {
  for (const Condition& condition : transition.conditions) {
    int index = condition.parameterIndex;
    // Only triggers this transition tests are cleared, whatever the condition's mode; others stay
    // set for a later transition.
    if (controller.parameters()[static_cast<std::size_t>(index)].type == ParameterType::kTrigger) Set(index, 0);
  }
}

}  // namespace platform
