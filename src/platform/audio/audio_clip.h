#pragma once
// A sound as samples in memory: 16-bit PCM, one or two channels. Positional sources need one channel.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
 public:
  // Samples in -1..1 (beyond is clipped); two channels are interleaved, left first.
  static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::span<const float> samples, int sample_rate,
                                                      int channels = 1);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return sample_rate_; }  // frames per second
  int frames() const { return static_cast<int>(pcm_.size()) / channels_; }
  double length() const { return static_cast<double>(frames()) / sample_rate_; }  // s
  std::span<const std::int16_t> pcm() const { return pcm_; }

 private:
  AudioClip(std::string name, std::vector<std::int16_t> pcm, int sample_rate, int channels)
      : name_(std::move(name)), pcm_(std::move(pcm)), sample_rate_(sample_rate), channels_(channels) {}

  std::string name_;
  std::vector<std::int16_t> pcm_;
  int sample_rate_;
  int channels_;
};

}  // namespace platform
