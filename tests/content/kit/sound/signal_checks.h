#pragma once
// Measurements of sounds for tests.

#include <vector>

#include "content/kit/sound/sound.h"

namespace talvyn::kit::testing {

// Root mean square of the samples of one channel.
float Rms(const std::vector<float>& samples);

// The size of the jump from the last frame back to the first, over the typical (root mean square) step
// between neighbouring frames: about 1 for a clean loop, far more for one that clicks.
float JoinJumpRatio(const Sound& loop);

// How strongly a frequency (Hz) is present in the first channel: the amplitude of its sine.
float Strength(const Sound& sound, float hz);

}  // namespace talvyn::kit::testing
