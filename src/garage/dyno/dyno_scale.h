#pragma once
// The dynamometer's arithmetic: one sample from the engine's torque, the sample table's slots, the graph's
// axis tops and value labels, and where on the picture a value or an engine speed lands. Pure functions, so
// that the run, the graph and the tests read the same numbers.

#include <array>
#include <optional>

namespace talvyn::dyno {

// The value axes climb in steps of this many N·m or hp; the table of steps stops at 1330.
inline constexpr int kScaleStep = 70;
inline constexpr int kScaleSteps = 20;
// Slots of the sample table; an engine speed of the scale's top lands in slot 1000.
inline constexpr int kSampleSlots = 1100;
inline constexpr int kSlotsPerScale = 1000;
// N·m × rpm in one horsepower, as the drivetrain's injector cap counts it.
inline constexpr float kRpmTorquePerHp = 7021.3237f;

// 0, 70, 140, ..., 1330.
std::array<int, kScaleSteps> ScaleSteps();

struct Sample {
  int torque = 0;  // N·m
  int power = 0;   // hp
};
// The engine's torque (N·m, as the drivetrain gives it, torque factor included) at `rpm`, read back without
// the torque factor and rounded; the power from the rounded torque.
Sample TakeSample(float engine_torque, float torque_modifier, float rpm);

// The scale's top engine speed: the engine's top speed rounded up to a whole thousand.
int ScaleRpm(float max_rpm);
// The sample slot of an engine speed on a scale of `scale_rpm`; none when it falls outside the table.
std::optional<int> SlotOf(float rpm, int scale_rpm);

// The axis top for a graph maximum: the first step that is not below it (140 when the maximum is 0 or less).
// Beyond the table's last step the axis goes on in steps of 70.
int AxisTop(int graph_max);
// The text of value label `n` (1 to 8): the smallest sample, then sevenths of the top, then the top.
int ValueLabel(int n, int smallest, int top);

// The graph's area on the screen picture, in pixels from the bottom left.
inline constexpr int kGraphLeft = 39, kGraphRight = 462;           // columns
inline constexpr int kGraphBottom = 66, kGraphTop = 393;           // rows
inline constexpr int kGraphWidth = kGraphRight - kGraphLeft + 1;   // 424
inline constexpr int kGraphHeight = kGraphTop - kGraphBottom + 1;  // 328
// Rows at or below this are never drawn on: they are the axis.
inline constexpr int kLowestCurveRow = 67;

// The share (0..1) of the rpm axis that an engine speed takes.
float RpmShare(int rpm, int scale_rpm);
// The row of a value on an axis of `top`.
float ValueRow(int value, int top);
// The sample slot that a pixel column of the graph shows.
int SlotOfColumn(int column);

}  // namespace talvyn::dyno
