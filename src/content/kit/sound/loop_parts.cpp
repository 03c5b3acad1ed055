/*
 * Makes `frames` plus a fade's worth of shaped noise (6615 frames more), then lets MakeLoop fold
 * the surplus into the start.
 */
#include "content/kit/sound/loop_parts.h"

#include <cmath>

#include "content/kit/sound/mixing.h"
#include "content/kit/sound/oscillator.h"

namespace talvyn::kit {

Sound LoopedNoise(int frames, std::uint64_t seed, const std::function<float(float, int)>& shape) {
  const int fade = static_cast<int>(std::lround(kLoopFadeSeconds * kSampleRate));
  Oscillator noise(Wave::kNoise, kSampleRate, seed);
  Sound sound{kSampleRate, 1, std::vector<float>(static_cast<std::size_t>(frames + fade))};
  for (int n = 0; n < frames + fade; ++n) sound.samples[n] = shape(noise.Next(0.0f), n);
  // The result is exactly `frames` long only if `frames` is at least `fade`, as MakeLoop fades no
  // more than half.
  MakeLoop(sound, static_cast<float>(fade) / kSampleRate, Crossfade::kEqualPower);
  return sound;
}

}  // namespace talvyn::kit
