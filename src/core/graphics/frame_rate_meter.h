#pragma once
// Frames per second averaged over windows of a fixed length, and the counter text of the last window.

#include <string>

namespace talvyn {

struct FrameRateMeter {
  float updateInterval = 0.5f;  // s, one window
  float accum = 0;              // sum of the window's instantaneous rates
  int frames = 0;
  float timeleft = 0.5f;  // s
  float fps = 0;          // of the last window
  std::string format;     // "59.94 FPS"

  void Restart() { timeleft = updateInterval; }
  // One frame of `delta_seconds` at `time_scale`; true when it closed a window.
  bool Tick(float delta_seconds, float time_scale);
};

}  // namespace talvyn
