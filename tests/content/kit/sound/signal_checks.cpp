/*
 * Measures level, loop joins and single frequencies directly from a sound's samples, summing in
 * double so that long sounds lose little precision. JoinJumpRatio uses Rms to get the typical
 * step, and reports the worst channel.
 */
#include "content/kit/sound/signal_checks.h"

#include <cmath>

namespace talvyn::kit::testing {

float Rms(const std::vector<float>& samples) {
  double sum = 0.0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

float JoinJumpRatio(const Sound& loop) {
  const int frames = loop.Frames();
  float worst = 0.0f;
  for (int c = 0; c < loop.channels; ++c) {
    std::vector<float> steps;
    for (int f = 1; f < frames; ++f) steps.push_back(loop.At(f, c) - loop.At(f - 1, c));
    const float join = std::abs(loop.At(0, c) - loop.At(frames - 1, c));
    worst = std::max(worst, join / Rms(steps));
  }
  return worst;
}

// Correlates the channel with a cosine and a sine, and hypot makes the result independent of
// phase. A sine of amplitude A sums to about A * frames / 2, hence the factor of 2.
float Strength(const Sound& sound, float hz) {
  double re = 0.0, im = 0.0;
  const double w = 2.0 * 3.14159265358979 * hz / sound.sample_rate;
  for (int f = 0; f < sound.Frames(); ++f) {
    re += sound.At(f) * std::cos(w * f);
    im += sound.At(f) * std::sin(w * f);
  }
  return static_cast<float>(2.0 * std::hypot(re, im) / sound.Frames());
}

}  // namespace talvyn::kit::testing
