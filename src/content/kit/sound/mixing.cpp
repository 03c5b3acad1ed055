/*
 * Edits sample buffers in place, except that panning builds a new one and the peak search only
 * reads. Lengths are counted in frames and multiplied by the channels only to size a buffer. Level
 * is measured over all channels together, so scaling keeps the balance between left and right.
 */
#include "content/kit/sound/mixing.h"

#include <algorithm>
#include <cmath>

#include "platform/math/scalar.h"

namespace talvyn::kit {

void MixInto(Sound& into, const Sound& part, float gain, int at) {
  const int needed = at + part.Frames();
  if (into.Frames() < needed) into.samples.resize(static_cast<std::size_t>(needed) * into.channels, 0.0f);
  for (int f = 0; f < part.Frames(); ++f) {
    for (int c = 0; c < into.channels; ++c) into.At(at + f, c) += gain * part.At(f, std::min(c, part.channels - 1));
  }
}

Sound Panned(const Sound& mono, float pan) {
  // Maps the pan to a quarter circle: 0 gives 45 degrees and about 0.707 on both sides, and the
  // squares add up to 1 at any angle.
  const float angle = (platform::Clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * platform::kPi;
  const float left = std::cos(angle), right = std::sin(angle);
  Sound stereo{mono.sample_rate, 2, std::vector<float>(static_cast<std::size_t>(mono.Frames()) * 2)};
  for (int f = 0; f < mono.Frames(); ++f) {
    stereo.At(f, 0) = left * mono.At(f);
    stereo.At(f, 1) = right * mono.At(f);
  }
  return stereo;
}

float Peak(const Sound& sound) {
  float peak = 0.0f;
  for (float s : sound.samples) peak = std::max(peak, std::abs(s));
  return peak;
}

void Normalise(Sound& sound, float peak) {
  const float found = Peak(sound);
  // Silence has no peak to divide by.
  if (found <= 0.0f) return;
  const float gain = peak / found;
  for (float& s : sound.samples) s *= gain;
}

void MakeLoop(Sound& sound, float fade_seconds, Crossfade fade) {
  // Held to half the sound, so the head and the tail being mixed cannot overlap.
  const int fade_frames =
      std::min(static_cast<int>(std::lround(fade_seconds * static_cast<float>(sound.sample_rate))), sound.Frames() / 2);
  // With 100 frames and a fade of 20 the loop keeps 80: frame 0 becomes old frame 80, which used
  // to follow frame 79, now the last.
  const int length = sound.Frames() - fade_frames;
  for (int f = 0; f < fade_frames; ++f) {
    const float t = static_cast<float>(f) / static_cast<float>(fade_frames);
    const float rising = fade == Crossfade::kLinear ? t : std::sin(0.5f * platform::kPi * t);
    const float falling = fade == Crossfade::kLinear ? 1.0f - t : std::cos(0.5f * platform::kPi * t);
    for (int c = 0; c < sound.channels; ++c)
      sound.At(f, c) = rising * sound.At(f, c) + falling * sound.At(length + f, c);
  }
  sound.samples.resize(static_cast<std::size_t>(length) * sound.channels);
}

void FadeEdges(Sound& sound, float in_seconds, float out_seconds) {
  const float rate = static_cast<float>(sound.sample_rate);
  const int frames = sound.Frames();
  for (int f = 0; f < frames; ++f) {
    const float from_start = static_cast<float>(f) / rate, to_end = static_cast<float>(frames - 1 - f) / rate;
    // Where the two fades overlap the lower gain counts; a length of zero turns that fade off.
    const float gain = std::min(in_seconds > 0 ? platform::Clamp01(from_start / in_seconds) : 1.0f,
                                out_seconds > 0 ? platform::Clamp01(to_end / out_seconds) : 1.0f);
    for (int c = 0; c < sound.channels; ++c) sound.At(f, c) *= gain;
  }
}

}  // namespace talvyn::kit
