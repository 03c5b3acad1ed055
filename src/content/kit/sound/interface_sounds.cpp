/*
 * Each sound is built the same way: make a mono buffer, fill it frame by frame from struck notes,
 * noise or square waves, fade its edges, then scale it to a set peak. Time is worked out from the
 * frame number, but oscillators and filters move on by one sample a call, so they have to run in
 * frame order. Scaling comes last because a fade can lower the loudest sample, which would leave
 * the peak short of its target.
 */
#include "content/kit/sound/interface_sounds.h"

#include <cmath>

#include "content/kit/sound/envelope.h"
#include "content/kit/sound/filters.h"
#include "content/kit/sound/mixing.h"
#include "content/kit/sound/oscillator.h"
#include "platform/math/scalar.h"

namespace talvyn::kit {

namespace {

constexpr float kTwoPi = 2.0f * platform::kPi;

// Rounds to the nearest frame: 0.75 s gives 33075.
int FramesOf(float seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }
float TimeOf(int frame) { return static_cast<float>(frame) / kSampleRate; }

// A struck note with a little of its octave, starting `at` seconds in.
float Note(float t, float at, float hz, float ring) {
  if (t < at) return 0.0f;
  const float s = t - at;
  // The last factor brings the note in over 4 ms, so the strike has no hard edge; 2 ms in, it
  // stands at half.
  return (std::sin(kTwoPi * hz * s) + 0.3f * std::sin(kTwoPi * 2 * hz * s)) * Decay(s, ring) *
         std::min(1.0f, s / 0.004f);
}

}  // namespace

Sound PartFitted(std::uint64_t seed) {
  constexpr float kClicks[] = {0.0f, 0.055f, 0.11f};   // s: the ratchet's three turns
  constexpr float kLowHz = 880.0f, kHighHz = 1318.5f;  // A5, then E6 a fifth above
  constexpr float kFirstNote = 0.17f, kSecondNote = 0.26f;
  const int frames = FramesOf(0.75f);
  Sound fitted{kSampleRate, 1, std::vector<float>(frames)};
  Oscillator noise(Wave::kNoise, kSampleRate, seed);
  HighPass bright(2500.0f, kSampleRate);
  for (int n = 0; n < frames; ++n) {
    const float t = TimeOf(n);
    // Runs on every frame, also between clicks, so the filter follows one unbroken stream.
    const float hiss = bright.Process(noise.Next(0.0f));
    float clicks = 0.0f;
    for (const float at : kClicks) {
      if (t >= at) clicks += (hiss + 0.6f * std::sin(kTwoPi * 3100.0f * (t - at))) * Decay(t - at, 0.006f);
    }
    fitted.samples[n] =
        0.6f * clicks + 0.5f * Note(t, kFirstNote, kLowHz, 0.12f) + Note(t, kSecondNote, kHighHz, 0.22f);
  }
  FadeEdges(fitted, 0.0005f, 0.08f);
  Normalise(fitted);
  return fitted;
}

Sound Refused() {
  constexpr float kBuzz = 0.12f;  // s each
  constexpr float kGapAfter = 0.05f;
  constexpr float kFirstHz = 220.0f, kSecondHz = 165.0f;
  const int frames = FramesOf(2 * kBuzz + kGapAfter + 0.05f);
  Sound refused{kSampleRate, 1, std::vector<float>(frames)};
  Oscillator first(Wave::kSquare, kSampleRate), second(Wave::kSquare, kSampleRate);
  LowPass soft(1800.0f, kSampleRate);
  const Envelope shape{.attack = 0.005f, .decay = 0.03f, .sustain = 0.8f, .release = 0.03f};
  for (int n = 0; n < frames; ++n) {
    const float t = TimeOf(n);
    const float a = shape.Level(t, kBuzz) * first.Next(kFirstHz);
    // The second oscillator is not advanced until its buzz starts, 0.17 s in, so that buzz begins
    // at phase 0.
    const float b = t < kBuzz + kGapAfter ? 0.0f : shape.Level(t - kBuzz - kGapAfter, kBuzz) * second.Next(kSecondHz);
    refused.samples[n] = soft.Process(a + b);
  }
  FadeEdges(refused, 0.0005f, 0.02f);
  Normalise(refused, 0.6f);  // a refusal need not be loud
  return refused;
}

Sound Checkpoint() {
  // C6, E6 and G6 in quick succession: a major chord spelt upwards, each note left to ring under the next.
  constexpr float kNotes[][2] = {{0.0f, 1046.5f}, {0.07f, 1318.5f}, {0.14f, 1568.0f}};  // s, Hz
  const int frames = FramesOf(0.8f);
  Sound chime{kSampleRate, 1, std::vector<float>(frames)};
  for (int n = 0; n < frames; ++n) {
    const float t = TimeOf(n);
    float sum = 0.0f;
    for (const auto& [at, hz] : kNotes) sum += Note(t, at, hz, 0.18f);
    chime.samples[n] = sum;
  }
  FadeEdges(chime, 0.0005f, 0.1f);
  Normalise(chime, 0.8f);
  return chime;
}

}  // namespace talvyn::kit
