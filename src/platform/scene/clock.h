#pragma once
// The world's clocks, advanced by the frame loop. All times are seconds.

#include <cstdint>

namespace platform {

struct Time {
  // The frame's length, scaled; inside a fixed step it reads as the step length.
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  // A long frame counts as no more than this.
  float maximumDeltaTime = 1.0f / 3.0f;

  double time = 0;  // the game clock: since the game started, scaled
  double unscaledTime = 0;
  double timeSinceLevelLoad = 0;  // the level clock: since the current scene loaded, scaled
  double fixedTime = 0;           // the game clock at the last fixed step
  double realtimeSinceStartup = 0;
  std::uint64_t frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace platform
