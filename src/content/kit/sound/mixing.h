#pragma once
// Putting sounds together and making them safe to play: mixing, panning, loops that join, level.

#include "content/kit/sound/sound.h"

namespace talvyn::kit {

// The loudest a ready sound is made: about 1 dB below full scale, leaving room for the source's filters.
inline constexpr float kSafePeak = 0.89f;

// Adds `part` times `gain` into `into` from frame `at` on, growing `into` if need be. A mono part goes to
// every channel of a stereo sound.
void MixInto(Sound& into, const Sound& part, float gain = 1.0f, int at = 0);

// A stereo copy, the mono sound placed by `pan` (-1 left, 0 middle, 1 right) at constant loudness.
Sound Panned(const Sound& mono, float pan);

float Peak(const Sound& sound);

// Scaled so that its peak is `peak` (a silent sound stays silent).
void Normalise(Sound& sound, float peak = kSafePeak);

enum class Crossfade {
  kLinear,      // for material that repeats itself (a tone): the two halves add up exactly
  kEqualPower,  // for material that does not (noise): keeps the loudness steady through the fade
};

// Turns a sound into a loop that joins without a click: its last `fade_seconds` are faded into its start,
// and then cut off, so that the loop's end runs on into its beginning. The loop is that much shorter.
void MakeLoop(Sound& sound, float fade_seconds, Crossfade fade = Crossfade::kEqualPower);

// Fades the first and last `seconds` in and out, so a one-shot starts and ends at silence.
void FadeEdges(Sound& sound, float in_seconds, float out_seconds);

}  // namespace talvyn::kit
