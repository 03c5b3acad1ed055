#pragma once
// A drag zone's phases and the rules that take it from one to the next by the second of its cycle. Every
// client reads the same room clock, so every client sees the same phase without a word about it on the wire.

namespace talvyn {

enum class DragzoneMode { dzInactive = 0, dzRed = 1, dzYellow = 2, dzGreen = 3 };

// A zone's cycle, in whole seconds: red waits, yellow warns after `warning_time`, green runs after
// `start_time` and on into the next cycle until second kGreenRunsOn.
struct DragzoneTimes {
  static constexpr int kGreenRunsOn = 30;  // s into the next cycle that a green phase lasts
  int cycle = 120;
  int warning_time = 110;
  int start_time = 113;
};

// "inactive", "red", "yellow" or "green".
const char* DragzoneModeName(DragzoneMode mode);
// The phase the per-frame clock moves `mode` to at cycle second `t`; `mode` itself while it goes on.
DragzoneMode NextPhase(DragzoneMode mode, float t, const DragzoneTimes& times);
// The phase a zone jumps to at once when the room clock is set anew.
DragzoneMode PhaseAt(float t, const DragzoneTimes& times);
// How many of the board's five red lamps are dark at cycle second `t` of the countdown.
int CountdownDarkLamps(float t, const DragzoneTimes& times);

}  // namespace talvyn
