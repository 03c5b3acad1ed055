/*
 * Turns revs, throttle, slip and impact speeds into volumes and pitches by plain arithmetic,
 * keeping nothing between calls. The simulated car and the networked copy have separate engine
 * formulas that share the helpers for the induction, high-rev and throttle layers. The one link
 * between steps is the previous throttle volume, which the caller passes in. Only the two source
 * setters write to an audio source; the other functions return values for the caller to apply.
 */
#include "vehicle/sound/sound_mix.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "vehicle/sound/sound_controller.h"

namespace talvyn {

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// The layers that a turbo and a throttle body add follow the throttle layer of the step before.
void AddInductionLayers(const SoundController& tuning, float boost, float lastThrottleVolume, EngineMix& mix) {
  // With turbo_k 1, a last throttle volume of 0.2 and a boost of 0.6 give 0.1 + 0.3 = 0.4. A car
  // without the part gets volume 0, while its pitch is still filled in by the caller.
  mix.turbo.volume =
      tuning.hasTurbo ? Clamp01(lastThrottleVolume * 0.5f * tuning.turbo_k + tuning.turbo_k * boost * 0.5f) : 0.0f;
  mix.throttleBody.volume = tuning.hasDrossels ? Clamp01(lastThrottleVolume * 1.1f) : 0.0f;
}

float HighRpmVolume(const SoundController& tuning, float rpm, float startMaxRPM) {
  // Silent up to the start revs, then a straight rise to engineHiRPMvolume at startMaxRPM: from
  // 1000 to 7000, 4000 rpm gives half. startMaxRPM must lie above the start revs.
  return Clamp01(tuning.engineHiRPMvolume * (rpm - tuning.engineHiRPMSoundStartRPM) /
                 (startMaxRPM - tuning.engineHiRPMSoundStartRPM));
}

float LessHighLayer(const SoundController& tuning, float throttleVolume, float highVolume) {
  // The clamp matters when the high layer is the louder: 0.21 - 0.5 becomes 0, not a negative
  // volume.
  return Clamp01(tuning.HideEngineSoundOnHigh ? throttleVolume - highVolume : throttleVolume);
}

}  // namespace

void SetSourceVolume(platform::AudioSource& source, float volume) { source.volume = Clamp01(volume); }

void SetSourceMix(platform::AudioSource& source, const LayerMix& mix) {
  SetSourceVolume(source, mix.volume);
  source.pitch = mix.pitch;
}

float EngineFactor(float rpm, float engineStartSoundRPM, float startMaxRPM) {
  // With 500 taken off and a top of 7000, 4000 rpm gives 0.5, and 1 is reached only at 7500. Below
  // the offset the result is negative.
  return (rpm - engineStartSoundRPM) / startMaxRPM;
}

EngineMix MixSimulatedEngine(const SoundController& tuning, float rpm, float throttle, float actual_boost,
                             float startMaxRPM, float lastThrottleVolume) {
  const float f = EngineFactor(rpm, tuning.engineStartSoundRPM, startMaxRPM);
  const float t = throttle;
  const float pitchFactor = tuning.engineThrottlePitchFactor;
  EngineMix mix;
  mix.overrun = {Clamp01((1 - t) * tuning.engineNoThrottleVolume * f), f * tuning.engineNoThrottlePitchFactor};
  AddInductionLayers(tuning, actual_boost, lastThrottleVolume, mix);
  mix.throttleBody.pitch = f * pitchFactor + 0.5f;
  mix.turbo.pitch = f * pitchFactor * 0.5f * actual_boost + 0.5f;
  mix.hi4 = {Clamp01(f * tuning.hi4volume), f * pitchFactor};
  mix.highRpm = {HighRpmVolume(tuning, rpm, startMaxRPM), f * tuning.engineHiRPMPitch};
  // The second term keeps a fifth of the layer on a closed throttle: at f 0.5 and volume 0.35,
  // full throttle gives 0.175 + 0.035 = 0.21 and a closed one 0.035.
  const float throttleVolume = Clamp01(f * t * tuning.engineThrottleVolume + f * tuning.engineThrottleVolume * 0.2f);
  // Reads mix.highRpm, so that layer has to be filled in first.
  mix.throttle = {LessHighLayer(tuning, throttleVolume, mix.highRpm.volume), f * pitchFactor + 0.5f};
  return mix;
}

EngineMix MixCopyEngine(const SoundController& tuning, float state_rpm, bool state_throttle, float actual_boost,
                        float startMaxRPM, float lastThrottleVolume) {
  const float f = Clamp01(EngineFactor(state_rpm, tuning.engineStartSoundRPM, startMaxRPM));
  const float pitchFactor = tuning.engineThrottlePitchFactor;
  EngineMix mix;
  mix.overrun = {Clamp01(tuning.engineNoThrottleVolume * (state_throttle ? 0.0f : 1.0f) * f),
                 f * tuning.engineNoThrottlePitchFactor};
  AddInductionLayers(tuning, actual_boost, lastThrottleVolume, mix);
  mix.throttleBody.pitch = f * pitchFactor + 0.5f;
  mix.turbo.pitch = f * pitchFactor * 0.5f + 0.5f;
  mix.hi4 = {Clamp01(f * tuning.hi4volume), f * pitchFactor};
  mix.highRpm = {HighRpmVolume(tuning, state_rpm, startMaxRPM), f * tuning.engineHiRPMPitch};
  // The accelerator is only on or off here: on gives full volume whatever the revs, off gives the
  // same fifth as a simulated car on a closed throttle.
  const float throttleVolume = state_throttle ? 1.0f : Clamp01(0.2f * tuning.engineThrottleVolume * f);
  mix.throttle = {LessHighLayer(tuning, throttleVolume, mix.highRpm.volume), f * pitchFactor};
  return mix;
}

std::optional<LayerMix> GearboxWhine(const SoundController& tuning, const GearboxState& box) {
  // Also guards the divisions below: g can be neither zero nor infinite through a zero ratio.
  if (box.clutchPosition <= 0 || box.ratio == 0 || box.lastGearRatio == 0) return std::nullopt;
  const float g = std::abs(box.ratio / box.lastGearRatio);
  const float base = box.ratio < 0 ? tuning.transmissionVolumeReverse : tuning.transmissionVolume;
  // Closing the throttle takes off a quarter, and a lower gear divides further: base 0.5 at g 4
  // gives 0.375 / 4, about 0.094. At 50 rad/s the pitch is then 4 × 0.5 = 2, before the tuning
  // factor.
  return LayerMix{Clamp01((base - 0.25f * base * (1 - box.throttle)) / g),
                  g * std::abs(box.differentialSpeed * 0.01f) * tuning.transmissionSourcePitch};
}

float WindVolume(float windVolume, float velo, bool insideCar) {
  const float volume = Clamp01(windVolume * velo * velo * 0.0002f);
  // Divided after the clamp, so the cabin never hears more than 0.1.
  return insideCar ? volume / 10 : volume;
}

float BrakeHissVolume(float brake, float averageWheelVelo, float brakeNoiseVolume) {
  // The gain sits outside the clamp and so sets the ceiling: full pedal at 10 m/s already reaches
  // it.
  return Clamp01(brake * std::abs(averageWheelVelo) * 0.1f) * brakeNoiseVolume;
}

float SkidVolume(float slipVelo, float skidVolume) {
  // skidVolume is a cap, not a gain: slip of 200 m/s gives 0.2 under a cap of 1.
  const float volume = std::min(std::abs(slipVelo) * 0.001f, skidVolume);
  return volume <= 0.01f ? 0.0f : volume;
}

float SoftGroundVolume(float angularVelocity, float slipVelo) {
  return std::min(std::abs(angularVelocity) * 0.01f + std::abs(slipVelo) * 0.035f, 1.0f);
}

float OffRoadVolume(float angularVelocity, float slipVelo) {
  return std::min(std::abs(angularVelocity) * 0.001f + std::abs(slipVelo) * 0.001f, 1.0f);
}

namespace {
glm::vec3 UnitOrZero(glm::vec3 v) {
  const float length = glm::length(v);
  // A near-zero vector would make the division blow up; zero gives a dot product of 0 instead.
  return length < 1e-5f ? glm::vec3(0) : v / length;
}
}  // namespace

float CrashVolumeFactor(glm::vec3 relativeVelocity, glm::vec3 contactNormal) {
  const float square_on = std::abs(glm::dot(UnitOrZero(relativeVelocity), contactNormal));
  // 6 m/s at 0.5 square-on gives 0.6 × 0.8 = 0.48. A purely sliding hit still keeps 0.3 of its
  // loudness. The normal must have unit length.
  return std::min(glm::length(relativeVelocity) * 0.1f, 1.0f) * std::min(square_on + 0.3f, 1.0f);
}

float ScrapeVolume(glm::vec3 relativeVelocity, glm::vec3 contactNormal, float factor, float scrapeNoiseVolume) {
  const float glancing = 1 - std::abs(glm::dot(contactNormal, UnitOrZero(relativeVelocity)));
  return Clamp01(glm::length(relativeVelocity) / factor * glancing * scrapeNoiseVolume);
}

}  // namespace talvyn
