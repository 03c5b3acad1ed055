#pragma once
// Plays a step frame by frame, each frame the pilot's fixed frame time of game time, while keeping the game up
// with the wall clock that room play runs on: a game ahead of the clock waits for it, and one behind plays its
// frames without waiting. A game that falls far behind (a machine busier than it has cores) lets the lag go
// rather than rush through a long run of frames. A step that decides something every frame (the steering of a
// drive) so decides it afresh for every frame of game time, however busy the machine.

#include <chrono>

namespace talvyn::pilot {

class WallPace {
 public:
  using Clock = std::chrono::steady_clock;
  // How far the game may fall behind the wall clock before the lag is let go.
  static constexpr double kMostLagSeconds = 0.25;

  // Over `seconds` of wall time from now.
  explicit WallPace(double seconds);

  bool TimeLeft() const { return Clock::now() < end_; }
  // Counts a frame of `frame_seconds` of game time as played, and waits while the game is ahead of the clock.
  void Played(double frame_seconds);

 private:
  Clock::time_point start_;
  Clock::time_point end_;
  double played_ = 0;  // s of game time, less the lag let go
};

}  // namespace talvyn::pilot
