/*
 * Rounds the length to the nearest whole frame and fills the samples of all channels with zero.
 */
#include "content/kit/sound/sound.h"

#include <cmath>

namespace talvyn::kit {

Sound Silence(float seconds, int channels, int sample_rate) {
  const auto frames = static_cast<std::size_t>(std::lround(seconds * static_cast<float>(sample_rate)));
  return {sample_rate, channels, std::vector<float>(frames * static_cast<std::size_t>(channels), 0.0f)};
}

}  // namespace talvyn::kit
