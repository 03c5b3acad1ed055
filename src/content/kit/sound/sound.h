#pragma once
// PCM sound in plain memory, as the audio layer takes clips: float samples in -1..1, interleaved by channel.

#include <vector>

namespace talvyn::kit {

inline constexpr int kSampleRate = 44100;  // Hz, what every ready sound is made at

struct Sound {
  int sample_rate = kSampleRate;  // Hz
  int channels = 1;               // 1 mono, 2 stereo (left, right)
  std::vector<float> samples;     // frames * channels

  int Frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
  float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(sample_rate); }
  float& At(int frame, int channel = 0) { return samples[static_cast<std::size_t>(frame) * channels + channel]; }
  float At(int frame, int channel = 0) const { return samples[static_cast<std::size_t>(frame) * channels + channel]; }
};

// A silent sound of this length.
Sound Silence(float seconds, int channels = 1, int sample_rate = kSampleRate);

}  // namespace talvyn::kit
