/*
 * Sums time_scale / delta_seconds over a window and publishes the mean when the countdown runs
 * out: rates 50 and 70 give "60.00 FPS".
 */
#include "core/graphics/frame_rate_meter.h"

#include "platform/math/number_format.h"

namespace talvyn {

bool FrameRateMeter::Tick(float delta_seconds, float time_scale) {
  timeleft -= delta_seconds;
  accum += time_scale / delta_seconds;
  ++frames;
  if (timeleft > 0) return false;
  fps = accum / static_cast<float>(frames);
  format = platform::FormatNumber(fps, "F2") + " FPS";
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
  return true;
}

}  // namespace talvyn
