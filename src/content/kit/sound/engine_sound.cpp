#include <cmath>

#include "content/kit/sound/filters.h"
#include "content/kit/sound/loop_parts.h"
#include "content/kit/sound/mixing.h"
#include "content/kit/sound/ready_sounds.h"
#include "platform/math/random.h"
#include "platform/math/scalar.h"

namespace talvyn::kit {
namespace {

constexpr float kTwoPi = 2.0f * platform::kPi;
constexpr float kHighestHarmonic = 7000.0f;  // Hz; above this an engine's note is mostly the exhaust's hiss
constexpr int kWobbles = 3;                  // slow swells of loudness across the loop: uneven firing

struct Harmonic {
  float order;  // times the engine cycle's frequency
  float amplitude;
  float phase;  // radians
};

// The note's harmonics: strong at multiples of the firing frequency, weaker in between (cylinders that do
// not fire quite alike), falling away faster when muffled.
std::vector<Harmonic> Harmonics(const EngineLayerRecipe& r, float cycle_hz, platform::Random& random) {
  std::vector<Harmonic> harmonics;
  const float fall = 1.6f - r.brightness;  // steeper fall for a duller note
  for (int k = 1; static_cast<float>(k) * cycle_hz < kHighestHarmonic; ++k) {
    const bool firing = k % r.cylinders == 0;
    const float m = static_cast<float>(k) / static_cast<float>(r.cylinders);
    const float amplitude = firing ? 1.0f / std::pow(m, fall) : 0.3f * r.roughness / std::pow(std::max(m, 0.5f), fall);
    harmonics.push_back({static_cast<float>(k), amplitude, random.Range(0.0f, kTwoPi)});
  }
  return harmonics;
}

}  // namespace

float FiringFrequency(float rpm, int cylinders) { return rpm / 60.0f * static_cast<float>(cylinders) / 2.0f; }

Sound EngineLayer(const EngineLayerRecipe& recipe) {
  platform::Random random(recipe.seed);
  // A whole number of cycles (two crank turns each) in the loop, so every harmonic meets itself at the join.
  const float cycle_seconds = 120.0f / recipe.rpm;
  const int cycles = std::max(1, static_cast<int>(std::lround(recipe.seconds / cycle_seconds)));
  const int frames = static_cast<int>(std::lround(static_cast<float>(cycles) * cycle_seconds * kSampleRate));
  const double cycle_hz = static_cast<double>(cycles) * kSampleRate / frames;
  const std::vector<Harmonic> harmonics = Harmonics(recipe, static_cast<float>(cycle_hz), random);
  const float wobble_phase = random.Range(0.0f, kTwoPi);

  Sound tone{kSampleRate, 1, std::vector<float>(frames)};
  for (int n = 0; n < frames; ++n) {
    const double loop_turn = static_cast<double>(n) / frames;  // 0..1 through the loop
    float sum = 0.0f;
    for (const Harmonic& h : harmonics) {
      // Whole turns are taken out in double precision before the sine, so the phase stays exact.
      const double turns = loop_turn * cycles * h.order;
      sum += h.amplitude * std::sin(static_cast<float>(kTwoPi * (turns - std::floor(turns))) + h.phase);
    }
    const float swell =
        1.0f + 0.25f * recipe.roughness * std::sin(kTwoPi * kWobbles * static_cast<float>(loop_turn) + wobble_phase);
    tone.samples[n] = sum * swell;
  }

  // Combustion hiss, pulsing with each firing.
  // At the loop's own cycle rate, so that the pulses meet themselves at the join as the tone does.
  const float firing_hz = static_cast<float>(cycle_hz) * static_cast<float>(recipe.cylinders);
  LowPass hiss_filter(1800.0f + 2500.0f * recipe.brightness, kSampleRate);
  Sound hiss = LoopedNoise(frames, recipe.seed + 1, [&](float noise, int n) {
    const float pulse = 0.5f + 0.5f * std::cos(kTwoPi * firing_hz * static_cast<float>(n) / kSampleRate);
    return hiss_filter.Process(noise) * pulse * pulse;
  });
  Normalise(tone, 1.0f);
  Normalise(hiss, 1.0f);
  MixInto(tone, hiss, 0.12f + 0.25f * recipe.roughness);
  Normalise(tone);
  return tone;
}

}  // namespace talvyn::kit
