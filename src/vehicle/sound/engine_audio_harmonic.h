#pragma once
// One extra engine layer: a clip that sounds over a window of engine speeds, loudest in the window's middle,
// and only while its play condition holds. Adjacent layers whose windows overlap by half crossfade at
// constant loudness.

#include <glm/glm.hpp>

#include <memory>
#include <optional>

#include "platform/audio/audio_clip.h"
#include "platform/scene/handle.h"

namespace platform {
class AudioSource;
}

namespace talvyn {

class SoundController;

class EngineAudioHarmonic {
 public:
  enum class EngineHarmonicPlayCondition {
    ehpsAccelPressed = 0,
    ehpsAccelReleased = 1,
    ehpsEnyway = 2,
    ehpsLimiter = 3
  };

  // Makes the layer's source on the car of `controller` and its window width.
  void Init(SoundController& controller);
  // The layer's volume and pitch at `rpm`; `maxRpm` is not used.
  void SetHarmonic(float rpm, float maxRpm, float factor, bool AccelPressed, bool limiter);

  platform::Handle<platform::AudioSource> source;
  std::shared_ptr<const platform::AudioClip> sound;
  float minRPM = 0, maxRPM = 0;  // rpm, the window
  float pitch = 1;               // times the engine factor
  float volume = 1;              // at the window's middle
  bool loop = true;
  bool playImmideately = true;
  EngineHarmonicPlayCondition playCondition = EngineHarmonicPlayCondition::ehpsEnyway;
  glm::vec3 localPosition{0};  // m, in the car's frame
  float v = 0;                 // play gate, 0 or 1
  float rpm_delta = 0;         // maxRPM − minRPM
};

// The gate of a layer: 1 while its condition holds, 0 while it does not; none for a value outside the enum,
// which leaves the gate as it was.
std::optional<float> HarmonicGate(EngineAudioHarmonic::EngineHarmonicPlayCondition condition, bool accelPressed,
                                  bool limiter);

// The window's half-sine over `rpm_delta`: 0 at and outside the window's ends, 1 in its middle.
float HarmonicWindow(float rpm, float minRPM, float maxRPM, float rpm_delta);

}  // namespace talvyn
