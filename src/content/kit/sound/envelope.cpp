/*
 * Works out loudness at a given time: Level follows HeldLevel while the note is held, then ramps
 * down from its value at letting go, while Decay is a separate exponential fall.
 */
#include "content/kit/sound/envelope.h"

#include <cmath>

#include "platform/math/scalar.h"

namespace talvyn::kit {
namespace {

// From time 0 up, a zero attack or decay skips its branch, so neither division is by zero.
float HeldLevel(const Envelope& e, float time) {
  if (time < e.attack) return time / e.attack;
  if (time < e.attack + e.decay) return platform::LerpUnclamped(1.0f, e.sustain, (time - e.attack) / e.decay);
  return e.sustain;
}

}  // namespace

float Envelope::Level(float time, float held) const {
  if (time < 0.0f) return 0.0f;
  if (time < held) return HeldLevel(*this, time);
  const float from = HeldLevel(*this, held);
  return release > 0.0f ? from * platform::Clamp01(1.0f - (time - held) / release) : 0.0f;
}

float Decay(float time, float seconds) { return std::exp(-time / seconds); }

}  // namespace talvyn::kit
