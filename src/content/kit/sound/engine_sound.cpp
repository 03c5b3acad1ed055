#include "content/kit/sound/engine_sound.h"

#include <cmath>
#include <numbers>

#include "content/kit/sound/filters.h"
#include "content/kit/sound/loop_parts.h"
#include "content/kit/sound/mixing.h"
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
    // The orders at which one bank fires: strong when the two banks do not fire evenly apart.
    const bool bank = r.cylinders >= 6 && k % (r.cylinders / 2) == 0;
    const float m = static_cast<float>(k) / static_cast<float>(r.cylinders);
    const float between = 0.3f * r.roughness + (bank ? 0.7f * r.burble : 0.0f);
    const float amplitude = firing ? 1.0f / std::pow(m, fall) : between / std::pow(std::max(m, 0.5f), fall);
    harmonics.push_back({static_cast<float>(k), amplitude, random.Range(0.0f, kTwoPi)});
  }
  return harmonics;
}

// Adds the harmonics over the whole loop. Each is a turning phasor, restarted from an exact sine every so
// often so that rounding never builds up; every harmonic makes a whole number of turns in the loop.
void AddHarmonics(Sound& tone, const std::vector<Harmonic>& harmonics, int cycles) {
  constexpr int kRestartEvery = 2048;  // frames
  const int frames = tone.Frames();
  for (const Harmonic& h : harmonics) {
    const double turns_per_frame = h.order * cycles / static_cast<double>(frames);
    const double step = 2.0 * std::numbers::pi * turns_per_frame;
    const double step_cos = std::cos(step), step_sin = std::sin(step);
    double c = 0.0, s = 0.0;
    for (int n = 0; n < frames; ++n) {
      if (n % kRestartEvery == 0) {
        const double turns = turns_per_frame * n;
        const double angle = 2.0 * std::numbers::pi * (turns - std::floor(turns)) + h.phase;
        c = std::cos(angle);
        s = std::sin(angle);
      }
      tone.samples[n] += h.amplitude * static_cast<float>(s);
      const double next_c = c * step_cos - s * step_sin;
      s = s * step_cos + c * step_sin;
      c = next_c;
    }
  }
}

// A diesel's clatter: a short, hard tick of noise at each firing, in the band where it rattles.
Sound Knock(int frames, float firing_hz, std::uint64_t seed) {
  constexpr float kTickSharpness = 12;  // power of the firing pulse: higher is a shorter tick
  HighPass bright(1200.0f, kSampleRate);
  LowPass edge(4000.0f, kSampleRate);
  // The ticks fall midway between the loop's ends, so the join lies in the quiet between two of them.
  Sound knock = LoopedNoise(frames, seed, [&](float noise, int n) {
    const float pulse = 0.5f - 0.5f * std::cos(kTwoPi * firing_hz * static_cast<float>(n) / kSampleRate);
    return edge.Process(bright.Process(noise)) * std::pow(pulse, kTickSharpness);
  });
  Normalise(knock, 1.0f);
  return knock;
}

}  // namespace

float FiringFrequency(float rpm, int cylinders) { return rpm / 60.0f * static_cast<float>(cylinders) / 2.0f; }

Sound EngineLayer(const EngineLayerRecipe& recipe) {
  platform::Random random(recipe.seed);
  // A whole number of cycles (two crank turns each) in the loop, so every harmonic meets itself at the join.
  const float cycle_seconds = 120.0f / recipe.rpm;
  const int cycles = std::max(1, static_cast<int>(std::lround(recipe.seconds / cycle_seconds)));
  const int frames = static_cast<int>(std::lround(static_cast<float>(cycles) * cycle_seconds * kSampleRate));
  const double cycle_hz = static_cast<double>(cycles) * kSampleRate / frames;  // a hair off 1 / cycle_seconds
  const std::vector<Harmonic> harmonics = Harmonics(recipe, static_cast<float>(cycle_hz), random);
  const float wobble_phase = random.Range(0.0f, kTwoPi);

  Sound tone{kSampleRate, 1, std::vector<float>(frames)};
  AddHarmonics(tone, harmonics, cycles);
  for (int n = 0; n < frames; ++n) {
    const float loop_turn = static_cast<float>(n) / static_cast<float>(frames);  // 0..1 through the loop
    tone.samples[n] *= 1.0f + 0.25f * recipe.roughness * std::sin(kTwoPi * kWobbles * loop_turn + wobble_phase);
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
  if (recipe.knock > 0) MixInto(tone, Knock(frames, firing_hz, recipe.seed + 2), recipe.knock);
  Normalise(tone);
  return tone;
}

}  // namespace talvyn::kit
