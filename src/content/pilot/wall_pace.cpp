/*
 * Holds game time to the steady clock by summing the frames played and sleeping off any lead.
 */
#include "content/pilot/wall_pace.h"

#include <algorithm>
#include <thread>

namespace talvyn::pilot {

WallPace::WallPace(double seconds)
    : start_(Clock::now()),
      end_(start_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds))) {}

void WallPace::Played(double frame_seconds) {
  played_ += frame_seconds;
  const double wall = std::chrono::duration<double>(Clock::now() - start_).count();
  if (played_ > wall) {
    std::this_thread::sleep_for(std::chrono::duration<double>(played_ - wall));
  } else {
    // With 3 s on the clock and 1 s played, played_ jumps to 2.75, leaving 0.25 s to catch up.
    played_ = std::max(played_, wall - kMostLagSeconds);
  }
}

}  // namespace talvyn::pilot
