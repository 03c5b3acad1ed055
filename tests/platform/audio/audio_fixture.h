#pragma once
// A world that listens through the loopback device, and the measures the tests take of what it heard.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/world.h"

namespace audio_test {

inline constexpr int kRate = 48000;     // frames per second
inline constexpr float kFrame = 0.02f;  // s

inline std::shared_ptr<const platform::AudioClip> Tone(float hertz, float seconds, int rate = kRate) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * static_cast<float>(rate)));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = 0.5f * std::sin(2.0f * 3.14159265f * hertz * static_cast<float>(i) / static_cast<float>(rate));
  }
  return platform::AudioClip::FromSamples("tone", samples, rate);
}

struct Heard {
  std::vector<float> left, right;

  static double Rms(const std::vector<float>& channel) {
    double sum = 0;
    for (float s : channel) sum += static_cast<double>(s) * s;
    return channel.empty() ? 0 : std::sqrt(sum / static_cast<double>(channel.size()));
  }
  // From rising zero crossings.
  static double Frequency(const std::vector<float>& channel) {
    int crossings = 0;
    for (std::size_t i = 1; i < channel.size(); ++i) crossings += channel[i - 1] < 0 && channel[i] >= 0;
    return crossings * static_cast<double>(kRate) / static_cast<double>(channel.size());
  }
};

class LoopbackWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!world.audio().OpenLoopback(kRate, 16)) GTEST_SKIP() << "the sound library cannot mix into memory";
    world.CreateObject("ears").AddComponent<platform::AudioListener>();
  }

  platform::AudioSource& SourceAt(glm::vec3 position, std::shared_ptr<const platform::AudioClip> clip) {
    platform::Object& object = world.CreateObject("sound");
    object.transform().SetPosition(position);
    auto& source = object.AddComponent<platform::AudioSource>();
    source.clip = std::move(clip);
    source.loop = true;
    source.spatialBlend = 1;
    source.minDistance = 10;  // m: the test sources stay at full volume
    return source;
  }

  // Runs a frame so the sources take their voices, then mixes `seconds`, skipping the mixer's fades: a voice
  // starting or stopping, or a gain change, is eased over the library's next block of up to 2048 frames.
  Heard Listen(float seconds) {
    world.RunFrame(kFrame);
    const std::size_t skipped = kRate / 20;
    std::vector<float> stereo(2 * (skipped + static_cast<std::size_t>(seconds * kRate)));
    world.audio().Render(stereo);
    Heard heard;
    for (std::size_t i = 2 * skipped; i < stereo.size(); i += 2) {
      heard.left.push_back(stereo[i]);
      heard.right.push_back(stereo[i + 1]);
    }
    return heard;
  }

  platform::World world;
};

}  // namespace audio_test
