/*
 * Holds a fixed voice for each engine kind and renders it into the engine clips of a
 * CarSoundClips. MakeEngineClips looks the voice up with VoiceOf, builds each layer through
 * MotorLayer for an electric voice or CombustionLayer for the rest, and wraps it with ToClip. The
 * revs a layer was made at travel with its clip, since FitCarSounds divides a car's top speed by
 * them to get the pitch factor.
 */
#include "content/sounds/engine_voices.h"

#include <string>

#include "content/kit/sound/car_effect_sounds.h"
#include "content/kit/sound/engine_sound.h"
#include "content/sounds/sound_clips.h"

namespace talvyn::content {

namespace {

const EngineVoice kFour{.cylinders = 4,
                        .roughness = 0.25f,
                        .brightness = 0.6f,
                        .layerRpm = {850, 2700, 4500, 6300},
                        .overrunRpm = 3000,
                        .highRpm = 6000,
                        .idleRpm = 850,
                        .maxRpm = 6300};
const EngineVoice kSix{.cylinders = 6,
                       .roughness = 0.08f,
                       .brightness = 0.7f,
                       .layerRpm = {800, 2600, 4400, 6300},
                       .overrunRpm = 3000,
                       .highRpm = 6000,
                       .idleRpm = 800,
                       .maxRpm = 6300};
const EngineVoice kV8{.cylinders = 8,
                      .roughness = 0.3f,
                      .brightness = 0.45f,
                      .burble = 0.8f,
                      .layerRpm = {700, 2400, 4100, 5800},
                      .overrunRpm = 2800,
                      .highRpm = 5500,
                      .idleRpm = 700,
                      .maxRpm = 5800};
const EngineVoice kDiesel{.cylinders = 6,
                          .roughness = 0.45f,
                          .brightness = 0.4f,
                          .knock = 0.8f,
                          .layerRpm = {650, 1300, 1950, 2600},
                          .overrunRpm = 1500,
                          .highRpm = 2500,
                          .idleRpm = 650,
                          .maxRpm = 2650};
const EngineVoice kElectric{.electric = true,
                            .layerRpm = {1000, 4000, 7000, 10000},
                            .overrunRpm = 5000,
                            .highRpm = 9500,
                            .idleRpm = 1000,
                            .maxRpm = 10000};

// Gives each kind its own run of seeds: the clips use offsets 0 to 13, inside the step of 17, so
// kInlineFour takes 101 to 114 and kInlineSix starts at 118.
std::uint64_t SeedOf(EngineSound kind) { return 101 + 17 * static_cast<std::uint64_t>(kind); }

// One layer of a combustion engine: `bright_shift` makes it harsher (high revs) or duller (overrun).
kit::Sound CombustionLayer(const EngineVoice& voice, float rpm, float bright_shift, float extra_roughness,
                           std::uint64_t seed) {
  // The limits matter at the edges: kSix's high clip just reaches 0.7 + 0.3 = 1.0 brightness, and
  // kDiesel's overrun falls to 0.4 - 0.35 = 0.05.
  return kit::EngineLayer({.rpm = rpm,
                           .cylinders = voice.cylinders,
                           .roughness = std::min(1.0f, voice.roughness + extra_roughness),
                           .brightness = std::clamp(voice.brightness + bright_shift, 0.0f, 1.0f),
                           .burble = voice.burble,
                           .knock = voice.knock,
                           .seed = seed});
}

kit::Sound MotorLayer(float rpm, float inverter, std::uint64_t seed) {
  return kit::MotorLayer({.rpm = rpm, .inverter = inverter, .seed = seed});
}

}  // namespace

const EngineVoice& VoiceOf(EngineSound kind) {
  switch (kind) {
    case EngineSound::kInlineFour:
      return kFour;
    case EngineSound::kInlineSix:
      return kSix;
    case EngineSound::kV8:
      return kV8;
    case EngineSound::kDieselLorry:
      return kDiesel;
    case EngineSound::kElectric:
      return kElectric;
  }
  // Reached only by a value outside the enumerators, which is treated as kInlineFour.
  return kFour;
}

// Layers are appended to onThrottle, so it must come in empty: FitCarSounds spaces its windows by
// the vector's size and has volumes for just four layers.
void MakeEngineClips(EngineSound kind, CarSoundClips& clips) {
  const EngineVoice& voice = VoiceOf(kind);
  const std::uint64_t seed = SeedOf(kind);
  // The enumerator's number goes into the clip names and the seed, so reordering EngineSound
  // changes both; kV8 gives "engine2".
  const std::string name = "engine" + std::to_string(static_cast<int>(kind));
  for (std::size_t i = 0; i < voice.layerRpm.size(); ++i) {
    const float rpm = voice.layerRpm[i];
    // The higher layers open up: brighter as the revs climb.
    const float shift = 0.1f * static_cast<float>(i) - 0.1f;
    // With kFour the shifts run -0.1, 0, 0.1, 0.2, so brightness climbs from 0.5 to 0.8; an
    // electric voice ignores the shift.
    kit::Sound layer =
        voice.electric ? MotorLayer(rpm, 0.3f, seed + i) : CombustionLayer(voice, rpm, shift, 0, seed + i);
    clips.onThrottle.push_back({Clip(ToClip(name + "_layer" + std::to_string(i), layer)), rpm});
  }
  const kit::Sound overrun = voice.electric ? MotorLayer(voice.overrunRpm, 0.8f, seed + 10)
                                            : CombustionLayer(voice, voice.overrunRpm, -0.35f, 0.35f, seed + 10);
  clips.overrun = {ToClip(name + "_overrun", overrun), voice.overrunRpm};
  const kit::Sound high = voice.electric ? MotorLayer(voice.highRpm, 0.5f, seed + 11)
                                         : CombustionLayer(voice, voice.highRpm, 0.3f, 0.1f, seed + 11);
  clips.highRpm = {ToClip(name + "_high", high), voice.highRpm};
  // The 0 stands for no rpm of its own: FitCarSounds gives this clip a fixed pitch factor of 1 and
  // does not divide by it.
  clips.intake = {ToClip(name + "_intake", kit::Intake(voice.electric ? 0.2f : 0.35f, {.seed = seed + 12})), 0};
  // Other kinds leave `mechanical` without a clip, and FitCarSounds then sets hi4volume to 0.
  if (voice.electric) {
    const float rpm = voice.maxRpm;
    clips.mechanical = {ToClip(name + "_motor", MotorLayer(rpm, 1.0f, seed + 13)), rpm};
  }
}

}  // namespace talvyn::content
