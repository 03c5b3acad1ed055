/*
 * Sets an engine layer's volume as the product of its window, its own volume and its play gate.
 * Init must come first, since it makes the source and the window width that SetHarmonic uses.
 */
#include "vehicle/sound/engine_audio_harmonic.h"

#include <cmath>

#include "platform/audio/audio_source.h"
#include "vehicle/sound/sound_controller.h"
#include "vehicle/sound/sound_mix.h"

namespace talvyn {

namespace {
// The window's half-sine uses this rounded π, so a window's ends are a hair off exact silence.
constexpr float kWindowPi = 3.141f;
}  // namespace

std::optional<float> HarmonicGate(EngineAudioHarmonic::EngineHarmonicPlayCondition condition, bool accelPressed,
                                  bool limiter) {
  using Condition = EngineAudioHarmonic::EngineHarmonicPlayCondition;
  switch (condition) {
    case Condition::ehpsAccelPressed:
      return accelPressed ? 1.0f : 0.0f;
    case Condition::ehpsAccelReleased:
      return accelPressed ? 0.0f : 1.0f;
    case Condition::ehpsEnyway:
      return 1.0f;
    case Condition::ehpsLimiter:
      return limiter ? 1.0f : 0.0f;
  }
  return std::nullopt;
}

float HarmonicWindow(float rpm, float minRPM, float maxRPM, float rpm_delta) {
  // Both ends are excluded, so a window of zero width never reaches the division.
  if (!(rpm > minRPM && rpm < maxRPM)) return 0;
  // For a window of 2000 to 4000, 3000 rpm gives about 1 and 2500 about 0.707. A neighbour from
  // 1000 to 3000 also gives 0.707 at 2500, and the two squares add up to 1.
  return std::sin((rpm - minRPM) * kWindowPi / rpm_delta);
}

void EngineAudioHarmonic::Init(SoundController& controller) {
  source = controller.CreateAudioSource(sound, loop, playImmideately, localPosition);
  // Worked out once: if the window's ends change later, the half-sine keeps the old width until
  // Init runs again.
  rpm_delta = maxRPM - minRPM;
}

void EngineAudioHarmonic::SetHarmonic(float rpm, float /*maxRpm*/, float factor, bool AccelPressed, bool limiter) {
  platform::AudioSource* layer = source.get();
  if (!layer) return;
  if (const std::optional<float> gate = HarmonicGate(playCondition, AccelPressed, limiter)) v = *gate;
  layer->pitch = pitch * factor;
  SetSourceVolume(*layer, HarmonicWindow(rpm, minRPM, maxRPM, rpm_delta) * volume * v);
}

}  // namespace talvyn
