#pragma once
// Noise for loops: made a little longer than the loop and folded back into its start, so it joins.

#include <cstdint>
#include <functional>

#include "content/kit/sound/sound.h"

namespace talvyn::kit {

// How long the end of a noise loop is faded into its start.
inline constexpr float kLoopFadeSeconds = 0.15f;

// A mono loop of `frames` frames made from white noise through `shape(noise, frame)`, which is called once per
// frame in order (so it may hold filters). Anything periodic that `shape` adds should repeat every `frames`.
Sound LoopedNoise(int frames, std::uint64_t seed, const std::function<float(float, int)>& shape);

}  // namespace talvyn::kit
