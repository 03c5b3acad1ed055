/*
 * Works out a zone's phase and its countdown lamps from the second of the cycle, keeping no state
 * of its own.
 */
#include "online/room/games/dragzone_mode.h"

#include <algorithm>
#include <cmath>

namespace talvyn {

namespace {

constexpr int kLamps = 5;

}  // namespace

const char* DragzoneModeName(DragzoneMode mode) {
  switch (mode) {
    case DragzoneMode::dzRed:
      return "red";
    case DragzoneMode::dzYellow:
      return "yellow";
    case DragzoneMode::dzGreen:
      return "green";
    case DragzoneMode::dzInactive:
      break;
  }
  return "inactive";
}

// With the default times and whole seconds, yellow comes at 111 and green at 114; green holds
// through 119 and on from 0 to 29, and red comes at 30.
DragzoneMode NextPhase(DragzoneMode mode, float t, const DragzoneTimes& times) {
  switch (mode) {
    case DragzoneMode::dzRed:
      return t > times.warning_time ? DragzoneMode::dzYellow : mode;
    case DragzoneMode::dzYellow:
      return t > times.start_time ? DragzoneMode::dzGreen : mode;
    case DragzoneMode::dzGreen:
      return t < DragzoneTimes::kGreenRunsOn || t > times.start_time ? mode : DragzoneMode::dzRed;
    case DragzoneMode::dzInactive:
      break;
  }
  return mode;
}

DragzoneMode PhaseAt(float t, const DragzoneTimes& times) {
  if (t < DragzoneTimes::kGreenRunsOn || t > times.start_time) return DragzoneMode::dzGreen;
  if (t < times.warning_time) return DragzoneMode::dzRed;
  return DragzoneMode::dzYellow;
}

int CountdownDarkLamps(float t, const DragzoneTimes& times) {
  // With a start at 113, second 110 leaves 3, so 2 lamps are dark; at second 100 the 13 left are
  // clamped to 5 and none is dark; from 113 on all five are.
  const float left = std::nearbyint(static_cast<float>(times.start_time) - t);  // halves go to even
  return kLamps - static_cast<int>(std::clamp(left, 0.0f, static_cast<float>(kLamps)));
}

}  // namespace talvyn
