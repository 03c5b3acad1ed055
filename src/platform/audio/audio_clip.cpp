/*
 * Converts float samples to the 16-bit form a clip stores.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

namespace {
constexpr float kFullScale = 32767.0f;  // the largest 16-bit sample
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::span<const float> samples,
                                                        int sample_rate, int channels) {
  assert(sample_rate > 0 && (channels == 1 || channels == 2));
  // Drops an incomplete last frame: 5 stereo samples become 4.
  std::vector<std::int16_t> pcm(samples.size() - samples.size() % static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < pcm.size(); ++i) {
    // Clamping first keeps the result within 16 bits: 1.5 becomes 32767, -1 becomes -32767 and 0.5
    // becomes 16384.
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * kFullScale));
  }
  return std::shared_ptr<const AudioClip>(new AudioClip(std::move(name), std::move(pcm), sample_rate, channels));
}

}  // namespace platform
