#pragma once
// The values of one animator's parameters, in the order its controller defines them. Ints and bools live
// here as numbers too (a double holds every int exactly); a trigger is a bool that the transition it fires
// clears.

#include <span>
#include <vector>

#include "platform/animation/animator_controller.h"

namespace platform {

class AnimatorParameters {
 public:
  void Reset(std::span<const ParameterDefinition> definitions);

  double value(int index) const { return values_[static_cast<std::size_t>(index)]; }
  void Set(int index, double value) { values_[static_cast<std::size_t>(index)] = value; }

  bool Holds(const Condition& condition) const;
  // Clears the triggers that the transition's conditions test.
  void ConsumeTriggers(const AnimatorController& controller, const Transition& transition);

 private:
  std::vector<double> values_;
};

}  // namespace platform
