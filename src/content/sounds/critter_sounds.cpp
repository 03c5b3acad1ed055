#include "content/sounds/critter_sounds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/kit/sound/envelope.h"
#include "content/kit/sound/filters.h"
#include "content/kit/sound/mixing.h"
#include "content/kit/sound/oscillator.h"
#include "content/sounds/sound_clips.h"
#include "platform/math/random.h"
#include "platform/math/scalar.h"
#include "platform/scene/world.h"

namespace talvyn::content {

namespace {

constexpr float kTwoPi = 2.0f * platform::kPi;

// One cry: the voice leaps up to its peak and sags back, rasped by a fast flutter of the throat.
struct Syllable {
  float seconds;  // how long it sounds
  float low_hz;   // the pitch it starts and ends near
  float peak_hz;  // the pitch it leaps to
  float rasp_hz;  // the throat's flutter
};

void Cry(kit::Sound& into, int at, const Syllable& s, std::uint64_t seed) {
  const int frames = static_cast<int>(std::lround(s.seconds * kit::kSampleRate));
  kit::Sound cry{kit::kSampleRate, 1, std::vector<float>(static_cast<std::size_t>(frames))};
  kit::Oscillator voice(kit::Wave::kSaw, kit::kSampleRate, seed);
  kit::Oscillator breath(kit::Wave::kNoise, kit::kSampleRate, seed + 1);
  // The beak and throat: a nasal band and a bright one above it.
  kit::BandPass nasal(1100.0f, 2.5f, kit::kSampleRate);
  kit::BandPass bright(2700.0f, 3.0f, kit::kSampleRate);
  for (int n = 0; n < frames; ++n) {
    const float t = static_cast<float>(n) / kit::kSampleRate;
    const float u = t / s.seconds;  // 0..1 through the cry
    // Up fast in the first fifth, down slowly after.
    const float rise = u < 0.2f ? u / 0.2f : 1.0f - (u - 0.2f) / 0.8f * 0.7f;
    const float hz = s.low_hz + (s.peak_hz - s.low_hz) * rise;
    const float rasp = 0.65f + 0.35f * std::sin(kTwoPi * s.rasp_hz * t);
    const float tone = voice.Next(hz);
    const float level = std::min(1.0f, t / 0.01f) * kit::Decay(std::max(0.0f, t - 0.6f * s.seconds), 0.04f);
    cry.samples[static_cast<std::size_t>(n)] =
        level * rasp * (nasal.Process(tone) + 0.6f * bright.Process(tone) + 0.15f * breath.Next(0.0f));
  }
  kit::MixInto(into, cry, 1.0f, at);
}

}  // namespace

kit::Sound Squawk(int syllables, std::uint64_t seed) {
  platform::Random random(seed);
  kit::Sound squawk = kit::Silence(0.05f);
  int at = 0;
  for (int i = 0; i < std::max(1, syllables); ++i) {
    const bool last = i == syllables - 1;
    // A short clucking lead-in, then the long cry that rises higher.
    const Syllable s{.seconds = last ? random.Range(0.26f, 0.34f) : random.Range(0.08f, 0.11f),
                     .low_hz = random.Range(520.0f, 620.0f),
                     .peak_hz = last ? random.Range(950.0f, 1150.0f) : random.Range(700.0f, 800.0f),
                     .rasp_hz = random.Range(38.0f, 52.0f)};
    Cry(squawk, at, s, seed + 10 * static_cast<std::uint64_t>(i));
    at += static_cast<int>(std::lround((s.seconds + 0.03f) * kit::kSampleRate));
  }
  kit::FadeEdges(squawk, 0.002f, 0.03f);
  kit::Normalise(squawk, 0.7f);
  return squawk;
}

std::vector<std::shared_ptr<const platform::AudioClip>> CatchSounds(platform::World& world) {
  struct Kind {
    const char* path;
    int syllables;
    std::uint64_t seed;
  };
  static constexpr Kind kKinds[] = {{"Effects/Sounds/chicken_squawk_short", 1, 7},
                                    {"Effects/Sounds/chicken_squawk_long", 2, 11}};
  std::vector<std::shared_ptr<const platform::AudioClip>> clips;
  for (const Kind& kind : kKinds) {
    auto& resources = world.resources();
    if (!resources.HasAsset<platform::AudioClip>(kind.path)) {
      resources.AddAsset<platform::AudioClip>(kind.path, [kind] {
        return std::const_pointer_cast<platform::AudioClip>(ToClip(kind.path, Squawk(kind.syllables, kind.seed)));
      });
    }
    clips.push_back(resources.Load<platform::AudioClip>(kind.path));
  }
  return clips;
}

}  // namespace talvyn::content
