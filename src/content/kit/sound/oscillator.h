#pragma once
// Tone sources. Saw and square have their jumps smoothed over one sample, so high notes do not alias into
// a whine.

#include <cstdint>

#include "platform/math/random.h"

namespace talvyn::kit {

enum class Wave { kSine, kSaw, kSquare, kTriangle, kNoise };

class Oscillator {
 public:
  explicit Oscillator(Wave wave, int sample_rate, std::uint64_t seed = 1, float phase = 0.0f);

  // The next sample, -1..1, at `frequency` Hz (ignored by noise, which is white).
  float Next(float frequency);
  float phase() const { return phase_; }  // 0..1 through the cycle

 private:
  Wave wave_;
  float sample_rate_;
  float phase_;
  platform::Random random_;
};

}  // namespace talvyn::kit
