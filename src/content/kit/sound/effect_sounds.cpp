#include "content/kit/sound/effect_sounds.h"

#include <cmath>

#include "content/kit/sound/envelope.h"
#include "content/kit/sound/filters.h"
#include "content/kit/sound/loop_parts.h"
#include "content/kit/sound/mixing.h"
#include "content/kit/sound/oscillator.h"
#include "platform/math/random.h"
#include "platform/math/scalar.h"

namespace talvyn::kit {
namespace {

constexpr float kTwoPi = 2.0f * platform::kPi;

int FramesOf(float seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

float TimeOf(int frame) { return static_cast<float>(frame) / kSampleRate; }

// A sine whose frequency wavers by `wobble` Hz `wobbles` times over `frames`, tuned so that it ends its
// last cycle exactly at the loop's end.
Sound WaveringTone(int frames, float hz, float wobble, int wobbles, float phase) {
  const float loop_seconds = TimeOf(frames);
  const float tuned = std::max(1.0f, std::round(hz * loop_seconds)) / loop_seconds;
  Sound tone{kSampleRate, 1, std::vector<float>(frames)};
  for (int n = 0; n < frames; ++n) {
    const double t = TimeOf(n);
    // The phase is the integral of tuned + wobble * cos(lfo * t + phase); the waver's part is back to 0 at the end.
    const double lfo = kTwoPi * wobbles / loop_seconds;
    const double turns = tuned * t + wobble / lfo * (std::sin(lfo * t + phase) - std::sin(phase));
    tone.samples[n] = std::sin(static_cast<float>(kTwoPi * (turns - std::floor(turns))));
  }
  return tone;
}

}  // namespace

Sound TyreSqueal(const NoiseRecipe& recipe) {
  const int frames = FramesOf(recipe.seconds);
  platform::Random random(recipe.seed);
  Sound squeal = WaveringTone(frames, 920.0f, 35.0f, 5, random.Range(0.0f, kTwoPi));
  const Sound overtone = WaveringTone(frames, 1840.0f, 70.0f, 5, random.Range(0.0f, kTwoPi));
  MixInto(squeal, overtone, 0.3f);
  // The shriek comes and goes a little, with the tyre's chatter.
  const int flutters = std::max(1, static_cast<int>(std::lround(recipe.seconds * 7.0f)));
  for (int n = 0; n < frames; ++n)
    squeal.samples[n] *= 0.8f + 0.2f * std::sin(kTwoPi * flutters * TimeOf(n) / TimeOf(frames));
  BandPass scrub(2400.0f, 1.5f, kSampleRate);
  const Sound hiss = LoopedNoise(frames, recipe.seed + 1, [&](float noise, int) { return scrub.Process(noise); });
  MixInto(squeal, hiss, 0.6f);
  Normalise(squeal);
  return squeal;
}

Sound Wind(const NoiseRecipe& recipe) {
  const int frames = FramesOf(recipe.seconds);
  const float loop_seconds = TimeOf(frames);
  const int gusts = std::max(1, static_cast<int>(std::lround(recipe.seconds / 1.5f)));  // one swell every 1.5 s or so
  platform::Random random(recipe.seed);
  const float gust_phase = random.Range(0.0f, kTwoPi);
  LowPass body(500.0f, kSampleRate);
  BandPass whistle(900.0f, 3.0f, kSampleRate);
  Sound wind = LoopedNoise(frames, recipe.seed + 1, [&](float noise, int n) {
    const float gust = 0.5f + 0.5f * std::sin(kTwoPi * gusts * TimeOf(n) / loop_seconds + gust_phase);
    whistle.Set(700.0f + 500.0f * gust, 3.0f);
    return body.Process(noise) * (0.6f + 0.4f * gust) + whistle.Process(noise) * 0.35f * gust;
  });
  Normalise(wind);
  return wind;
}

Sound Till(std::uint64_t seed) {
  constexpr float kBellHz = 1318.5f;   // E6; the second partial rings a little sharp of the octave
  constexpr float kBellStart = 0.06f;  // s: the bell follows the drawer's clack
  const int frames = FramesOf(0.9f);
  Sound till{kSampleRate, 1, std::vector<float>(frames)};
  Oscillator noise(Wave::kNoise, kSampleRate, seed);
  HighPass bright(1500.0f, kSampleRate);
  for (int n = 0; n < frames; ++n) {
    const float t = TimeOf(n);
    const float clack =
        bright.Process(noise.Next(0.0f)) * Decay(t, 0.012f) + std::sin(kTwoPi * 180.0f * t) * Decay(t, 0.03f);
    const float b = std::max(0.0f, t - kBellStart);
    const float bell = t < kBellStart ? 0.0f
                                      : std::sin(kTwoPi * kBellHz * b) * Decay(b, 0.35f) +
                                            0.45f * std::sin(kTwoPi * 2.76f * kBellHz * b) * Decay(b, 0.12f);
    till.samples[n] = 0.7f * clack + bell;
  }
  FadeEdges(till, 0.0005f, 0.05f);
  Normalise(till);
  return till;
}

Sound Click(std::uint64_t seed) {
  const int frames = FramesOf(0.03f);
  Sound click{kSampleRate, 1, std::vector<float>(frames)};
  Oscillator noise(Wave::kNoise, kSampleRate, seed);
  HighPass bright(3000.0f, kSampleRate);
  for (int n = 0; n < frames; ++n) {
    const float t = TimeOf(n);
    const float body =
        std::sin(kTwoPi * 2200.0f * t) * Decay(t, 0.004f) + 0.5f * std::sin(kTwoPi * 4100.0f * t) * Decay(t, 0.002f);
    click.samples[n] = body + 0.6f * bright.Process(noise.Next(0.0f)) * Decay(t, 0.0008f);
  }
  FadeEdges(click, 0.0003f, 0.01f);
  Normalise(click);
  return click;
}

namespace {

// One side of a crash: each side gets its own noise, so the crash sounds wide. `heaviness` runs from a
// light knock (0) to a heavy crash (1): longer, with more ringing panels and more bits landing.
Sound CrashSide(std::uint64_t seed, float heaviness) {
  const int frames = FramesOf(0.4f + 1.4f * heaviness);
  Sound side{kSampleRate, 1, std::vector<float>(frames)};
  Oscillator noise(Wave::kNoise, kSampleRate, seed);
  LowPass crunch(6000.0f, kSampleRate);
  // Panels ring at unrelated frequencies, which is what makes the sound metallic.
  const float rings[] = {430.0f, 690.0f, 1130.0f, 1790.0f, 2630.0f};
  std::vector<BandPass> panels;
  for (float hz : rings) panels.emplace_back(hz, 25.0f, kSampleRate);
  platform::Random random(seed);
  float thump_phase = 0.0f;
  const float ring_gain = 6.0f * heaviness;
  const float fall = 0.2f + 0.8f * heaviness;  // how long the crunch lasts, against a heavy crash's
  for (int n = 0; n < frames; ++n) {
    const float t = TimeOf(n);
    const float white = noise.Next(0.0f);
    crunch.SetCutoff(400.0f + 5600.0f * Decay(t, 0.25f * fall));
    const float hit = crunch.Process(white) * Decay(t, 0.3f * fall);
    float ringing = 0.0f;
    for (std::size_t k = 0; k < panels.size(); ++k)
      ringing += panels[k].Process(white * Decay(t, 0.05f)) * Decay(t, 0.5f + 0.1f * k);
    thump_phase += (40.0f + 50.0f * Decay(t, 0.05f)) / kSampleRate;
    const float thump = std::sin(kTwoPi * thump_phase) * Decay(t, 0.12f);
    side.samples[n] = 0.9f * thump + hit + ring_gain * ringing;
  }
  // Bits of glass and trim landing in the first half second.
  const int bits = static_cast<int>(std::lround(9.0f * heaviness));
  for (int k = 0; k < bits; ++k) {
    const int at = FramesOf(random.Range(0.05f, 0.6f));
    const float hz = random.Range(3000.0f, 6500.0f), gain = random.Range(0.05f, 0.15f);
    for (int n = 0; at + n < frames && n < FramesOf(0.05f); ++n) {
      side.samples[at + n] += gain * std::sin(kTwoPi * hz * TimeOf(n)) * Decay(TimeOf(n), 0.008f);
    }
  }
  return side;
}

}  // namespace

Sound Crash(std::uint64_t seed) {
  const Sound left = CrashSide(seed, 1.0f), right = CrashSide(seed + 7, 1.0f);
  Sound crash{kSampleRate, 2, std::vector<float>(static_cast<std::size_t>(left.Frames()) * 2)};
  for (int f = 0; f < left.Frames(); ++f) {
    crash.At(f, 0) = left.At(f);
    crash.At(f, 1) = right.At(f);
  }
  FadeEdges(crash, 0.0005f, 0.2f);
  Normalise(crash);
  return crash;
}

Sound Impact(std::uint64_t seed, float heaviness) {
  const float h = std::clamp(heaviness, 0.0f, 1.0f);
  Sound impact = CrashSide(seed, h);
  FadeEdges(impact, 0.0005f, 0.05f + 0.15f * h);
  Normalise(impact);
  return impact;
}

}  // namespace talvyn::kit
