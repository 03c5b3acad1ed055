/*
 * Converts between engine readings, sample slots, axis figures and picture positions. A run goes
 * from engine speed to slot, and the graph goes from pixel column back to slot. Nothing is kept
 * between calls, so calls that belong together need the same scale or axis top.
 */
#include "garage/dyno/dyno_scale.h"

#include <algorithm>
#include <cmath>

#include "platform/math/rounding.h"

namespace talvyn::dyno {

namespace {
// The axis of a graph with nothing on it still shows two steps.
constexpr int kEmptyAxisSteps = 2;
// Must match the number of labels the graph fills, or the top would land on the wrong one.
constexpr int kValueLabels = 8;
}  // namespace

std::array<int, kScaleSteps> ScaleSteps() {
  std::array<int, kScaleSteps> steps{};
  for (int i = 0; i < kScaleSteps; ++i) steps[static_cast<std::size_t>(i)] = i * kScaleStep;
  return steps;
}

Sample TakeSample(float engine_torque, float torque_modifier, float rpm) {
  Sample sample;
  if (torque_modifier != 0) sample.torque = platform::RoundToInt(engine_torque / torque_modifier);
  sample.power = platform::RoundToInt(rpm * static_cast<float>(sample.torque) / kRpmTorquePerHp);
  return sample;
}

int ScaleRpm(float max_rpm) { return 1000 * static_cast<int>(std::ceil(max_rpm / 1000)); }

std::optional<int> SlotOf(float rpm, int scale_rpm) {
  if (scale_rpm <= 0) return std::nullopt;
  const int slot = platform::RoundToInt(rpm / static_cast<float>(scale_rpm) * kSlotsPerScale);
  if (slot < 0 || slot >= kSampleSlots) return std::nullopt;
  return slot;
}

// A maximum of 375 takes (375 + 69) / 70 = 6 steps and gives 420; 420 itself stays 420.
int AxisTop(int graph_max) {
  if (graph_max <= 0) return kEmptyAxisSteps * kScaleStep;
  // The number of steps below the maximum, counted on past the table's end.
  const int below = (graph_max + kScaleStep - 1) / kScaleStep;
  return below * kScaleStep;
}

int ValueLabel(int n, int smallest, int top) {
  if (n <= 1) return smallest;
  if (n >= kValueLabels) return top;
  return (n - 1) * top / (kValueLabels - 1);
}

float RpmShare(int rpm, int scale_rpm) {
  if (scale_rpm <= 0) return 0;
  return std::clamp(static_cast<float>(rpm) / static_cast<float>(scale_rpm), 0.0f, 1.0f);
}

// Zero lands on row 66 and `top` on row 394. `top` must not be 0; AxisTop returns at least 70.
float ValueRow(int value, int top) {
  return static_cast<float>(value) * kGraphHeight / static_cast<float>(top) + kGraphBottom;
}

// Column 39 gives slot 0 and column 462 slot 998, so the graph's columns stay inside the table.
int SlotOfColumn(int column) {
  return platform::RoundToInt(static_cast<float>(column - kGraphLeft) / kGraphWidth * kSlotsPerScale);
}

}  // namespace talvyn::dyno
