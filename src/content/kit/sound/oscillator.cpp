/*
 * Makes a sample from the current phase, then moves the phase on by the share of a cycle one
 * sample covers. A change of frequency alters only that step, so the wave carries on without a
 * break. Noise draws from the seeded generator instead.
 */
#include "content/kit/sound/oscillator.h"

#include <cmath>

#include "platform/math/scalar.h"

namespace talvyn::kit {
namespace {

// The correction that rounds off a jump of 2 at phase 0, spread over the sample on each side of it.
float SmoothedJump(float phase, float step) {
  if (phase < step) {
    const float t = phase / step;
    return t + t - t * t - 1.0f;
  }
  if (phase > 1.0f - step) {
    const float t = (phase - 1.0f) / step;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

}  // namespace

Oscillator::Oscillator(Wave wave, int sample_rate, std::uint64_t seed, float phase)
    : wave_(wave), sample_rate_(static_cast<float>(sample_rate)), phase_(phase), random_(seed) {}

float Oscillator::Next(float frequency) {
  // At most half a cycle, so one subtraction wraps the phase and the two stretches in SmoothedJump
  // stay apart.
  const float step = std::min(frequency / sample_rate_, 0.5f);
  float out = 0.0f;
  switch (wave_) {
    case Wave::kSine:
      out = std::sin(2.0f * platform::kPi * phase_);
      break;
    case Wave::kSaw:
      out = 2.0f * phase_ - 1.0f - SmoothedJump(phase_, step);
      break;
    case Wave::kSquare: {
      // The phase counted from the falling edge, which puts the jump at 0.5 where SmoothedJump
      // expects it.
      const float half = phase_ + 0.5f >= 1.0f ? phase_ - 0.5f : phase_ + 0.5f;
      out = (phase_ < 0.5f ? 1.0f : -1.0f) + SmoothedJump(phase_, step) - SmoothedJump(half, step);
      break;
    }
    case Wave::kTriangle:
      out = 1.0f - 4.0f * std::abs(phase_ - 0.5f);
      break;
    case Wave::kNoise:
      out = random_.Range(-1.0f, 1.0f);
      break;
  }
  phase_ += step;
  if (phase_ >= 1.0f) phase_ -= 1.0f;
  return out;
}

}  // namespace talvyn::kit
