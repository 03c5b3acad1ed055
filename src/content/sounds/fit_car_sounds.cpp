// A car's mixer gets its kind's clips and the values that make them follow this car's revs. The engine factor
// counts from 0 rpm, so a layer whose pitch factor is the car's top speed over the revs it was made at plays
// at exactly the revs over those: its note follows the engine.

#include "content/sounds/car_sounds.h"
#include "content/sounds/engine_voices.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/sound/sound_controller.h"

namespace talvyn::content {

namespace {

// Peak volume of each crossfaded layer, idle first: the idle is a touch quieter than a working engine.
constexpr float kLayerVolume[] = {0.32f, 0.4f, 0.4f, 0.42f};
constexpr float kElectricIdleVolume = 0.08f;  // a motor at rest barely hums
constexpr float kOverrunVolume = 0.6f;        // times the engine factor, off the throttle
constexpr float kHighRpmVolume = 0.35f;
constexpr float kHighRpmFrom = 0.55f;  // share of the rev range where the high layer comes in
constexpr float kIntakeVolume = 0.3f;  // the throttle layer's roar
constexpr float kElectricIntakeVolume = 0.08f;
constexpr float kMotorWhineVolume = 0.3f;
constexpr float kTurboLoudness = 0.4f;  // a whistle over the engine, not through it

void FitEngineLayers(SoundController& sounds, const CarSoundClips& clips, const CarSoundSetUp& setUp) {
  const float idle = setUp.idleRpm, top = setUp.maxRpm;
  const std::size_t count = clips.onThrottle.size();
  // Evenly spaced layers whose windows overlap by half: two neighbours crossfade at constant loudness.
  const float spacing = (top - idle) / static_cast<float>(count - 1);
  sounds.harmonics.clear();
  for (std::size_t i = 0; i < count; ++i) {
    const float centre = idle + spacing * static_cast<float>(i);
    const bool silentIdle = setUp.engine == EngineSound::kElectric && i == 0;
    EngineAudioHarmonic layer;
    layer.sound = clips.onThrottle[i].clip;
    layer.minRPM = centre - spacing;
    layer.maxRPM = centre + spacing;
    layer.pitch = top / clips.onThrottle[i].rpm;
    layer.volume = (silentIdle ? kElectricIdleVolume : kLayerVolume[i]) * setUp.loudness;
    layer.playCondition = EngineAudioHarmonic::EngineHarmonicPlayCondition::ehpsEnyway;
    layer.localPosition = setUp.engineAt;
    sounds.harmonics.push_back(layer);
  }
}

void FitEngine(SoundController& sounds, const CarSoundClips& clips, const CarSoundSetUp& setUp) {
  const bool electric = setUp.engine == EngineSound::kElectric;
  const float top = setUp.maxRpm;
  sounds.engineStartSoundRPM = 0;
  FitEngineLayers(sounds, clips, setUp);
  sounds.engineNoThrottle = clips.overrun.clip;
  sounds.engineNoThrottleVolume = kOverrunVolume * setUp.loudness;
  sounds.engineNoThrottlePitchFactor = top / clips.overrun.rpm;
  sounds.engineHiRPM = clips.highRpm.clip;
  sounds.engineHiRPMvolume = kHighRpmVolume * setUp.loudness;
  sounds.engineHiRPMSoundStartRPM = setUp.idleRpm + kHighRpmFrom * (top - setUp.idleRpm);
  sounds.engineHiRPMPitch = top / clips.highRpm.rpm;
  // The throttle layer's roar has no note of its own; its pitch only brightens with the revs.
  sounds.engineThrottle = clips.intake.clip;
  sounds.engineThrottleVolume = (electric ? kElectricIntakeVolume : kIntakeVolume) * setUp.loudness;
  sounds.engineThrottlePitchFactor = 1;
  sounds.HideEngineSoundOnHigh = false;
  // The fourth layer shares the throttle layer's pitch factor (1): it is made at the kind's top speed.
  sounds.engineHi4 = clips.mechanical.clip;
  sounds.hi4volume = clips.mechanical.clip ? kMotorWhineVolume * setUp.loudness : 0.0f;
  sounds.engineDrossels = clips.throttleBody;
  sounds.hasDrossels = false;
  sounds.engineTurbo = clips.turboWhine;
  sounds.hasTurbo = setUp.turbo;
  sounds.turbo_k = kTurboLoudness;
  sounds.blowOff1 = clips.blowOff[0];
  sounds.blowOff2 = clips.blowOff[1];
  sounds.blowOff3 = clips.blowOff[2];
  sounds.blowOff4 = clips.blowOff[3];
  sounds.startEngine = electric ? nullptr : clips.starter;
  sounds.startEngineVolume = 0.6f;
  sounds.startEnginePitch = setUp.engine == EngineSound::kDieselLorry ? 0.75f : 1.0f;
}

void FitEffects(SoundController& sounds, const CarSoundClips& clips) {
  sounds.transmission = clips.gearWhine;
  sounds.transmissionVolume = 0.1f;
  sounds.transmissionVolumeReverse = 0.25f;  // straight-cut reverse gears whine louder
  sounds.transmissionSourcePitch = 1;
  sounds.shiftTrigger = clips.gearChange;
  sounds.shiftTriggerVolume = 0.5f;
  sounds.brakeNoise = clips.brakeHiss;
  sounds.ABSTrigger = clips.absClick;
  sounds.skid = clips.tyreSqueal;
  sounds.rollingNoiseGrass = clips.rollingGrass;
  sounds.rollingNoiseSand = clips.rollingSand;
  sounds.rollingNoiseOffroad = clips.rollingOffRoad;
  sounds.wind = clips.wind;
  sounds.windVolume = 0.8f;
  sounds.crashHiSpeed = clips.crashHigh;
  sounds.crashLowSpeed = clips.crashLow;
  sounds.crashBack1 = clips.crashBack1;
  sounds.crashBack2 = clips.crashBack2;
  sounds.scrapeNoise = clips.scrape;
}

}  // namespace

void FitCarSounds(SoundController& sounds, const CarSoundSetUp& setUp) {
  const CarSoundClips& clips = CarSounds(setUp.engine);
  FitEngine(sounds, clips, setUp);
  FitEffects(sounds, clips);
}

SoundController& FitCarSounds(platform::Object& car, const CarSoundSetUp& setUp) {
  SoundController* sounds = car.GetComponent<SoundController>();
  if (!sounds) sounds = &car.AddComponent<SoundController>();
  if (!sounds->enginePosition) {
    platform::Object& place = car.world().CreateObject("EnginePosition", &car.transform());
    place.transform().SetLocalPosition(setUp.engineAt);
    sounds->enginePosition = &place;
  }
  FitCarSounds(*sounds, setUp);
  return *sounds;
}

}  // namespace talvyn::content
