// The sound mixer's physics step: the engine layers, the drivetrain's one-shot requests, the gearbox, the
// wind and the wheels.

#include "platform/audio/audio_source.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "vehicle/body/axles.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/body/physic_materials.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/sound/camera_view.h"
#include "vehicle/sound/networked_car_engine.h"
#include "vehicle/sound/sound_controller.h"
#include "vehicle/sound/sound_mix.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {

namespace {

constexpr double kBlowOffGap = 1;  // s of level time between two blow-offs
// A rolling volume at or below this is written as silence.
constexpr float kAudibleRolling = 0.01f;

void Apply(const SourceHandle& source, const LayerMix& mix) {
  if (platform::AudioSource* layer = source.get()) SetSourceMix(*layer, mix);
}

// A missing throttle layer counts as silent: the turbo then follows the boost alone.
float VolumeOf(const SourceHandle& source) { return source ? source->volume : 0.0f; }

}  // namespace

// A copy gets its engine layers only; the gearbox, wind, wheel and exhaust mixing belongs to the
// simulated path.
void SoundController::FixedUpdate() {
  if (netshadow) {
    MixCopy();
  } else {
    MixSimulated();
  }
}

void SoundController::MixCopy() {
  const NetworkedCarEngine* networked = NetworkedEngine();
  Drivetrain* engine = drivetrain.get();
  // The copy's own drivetrain is still needed for the boost, the top revs and the limiter flag.
  // Without either part the layers keep their last mix.
  if (!networked || !engine) return;
  const float rpm = networked->state_rpm();
  const bool accelerating = networked->state_throttle();
  const EngineMix mix = MixCopyEngine(*this, rpm, accelerating, engine->actual_boost, engine->startMaxRPM,
                                      VolumeOf(engineThrottleSource));
  // Held to 0..1 to agree with the factor MixCopyEngine uses inside; MixEngine hands the harmonics
  // an unclamped one.
  const float f = std::clamp(EngineFactor(rpm, engineStartSoundRPM, engine->startMaxRPM), 0.0f, 1.0f);
  Apply(engineNoThrottleSource, mix.overrun);
  Apply(engineTurboSource, mix.turbo);
  Apply(engineDrosselsSource, mix.throttleBody);
  Apply(engineHi4Source, mix.hi4);
  Apply(engineHiRPMSource, mix.highRpm);
  Apply(engineThrottleSource, mix.throttle);
  for (EngineAudioHarmonic& harmonic : harmonics) harmonic.SetHarmonic(rpm, 0, f, accelerating, engine->limiter_sound);
}

void SoundController::MixSimulated() {
  if (drivetrain) {
    PlayDrivetrainRequests();
    MixEngine(drivetrain->rpm, drivetrain->throttle);
    MixGearbox(drivetrain->throttle);
  }
  MixWind();
  MixWheels();
}

// The drivetrain raises these flags and this step answers them. Clearing each request here is what
// keeps one shift or blow-off from sounding again on the next step.
void SoundController::PlayDrivetrainRequests() {
  Drivetrain& engine = *drivetrain;
  if (engine.shiftTriggered) {
    if (shiftTriggerSource) shiftTriggerSource->Play();
    engine.shiftTriggered = false;
    engine.soundPlayed = true;
  }
  // The request is used up even when PlayBlowOff declines because the last one was too recent.
  // While boffsoundPlayed is set, a new request stays pending.
  if (engine.blowOffPlay && !engine.boffsoundPlayed) {
    PlayBlowOff();
    engine.blowOffPlay = false;
    engine.boffsoundPlayed = true;
  }
}

void SoundController::PlayBlowOff() {
  const double now = world().time().timeSinceLevelLoad;
  // With the last one at 12.0 s, a call at 12.6 s is dropped and one at 13.0 s plays.
  if (now - lastBOffPlayTime < kBlowOffGap) return;
  const SourceHandle* sources[] = {&blowOff1Source, &blowOff2Source, &blowOff3Source, &blowOff4Source};
  // The upper bound of the draw must match the number of entries in the array above. The time is
  // noted even if the drawn source is missing, so the gap applies either way.
  if (platform::AudioSource* source = sources[world().random().Range(0, 4)]->get()) source->Play();
  lastBOffPlayTime = static_cast<float>(now);
}

void SoundController::MixEngine(float rpm, float throttle) {
  const Drivetrain& engine = *drivetrain;
  // The throttle source's volume is read here, before the new mix is applied below, because the
  // turbo and throttle body follow the previous step's value.
  const EngineMix mix =
      MixSimulatedEngine(*this, rpm, throttle, engine.actual_boost, engine.startMaxRPM, VolumeOf(engineThrottleSource));
  const float f = EngineFactor(rpm, engineStartSoundRPM, engine.startMaxRPM);
  Apply(engineNoThrottleSource, mix.overrun);
  Apply(engineTurboSource, mix.turbo);
  Apply(engineDrosselsSource, mix.throttleBody);
  for (EngineAudioHarmonic& harmonic : harmonics)
    harmonic.SetHarmonic(rpm, 0, f, throttle > 0.5f, engine.limiter_sound);
  Apply(engineHi4Source, mix.hi4);
  Apply(engineHiRPMSource, mix.highRpm);
  Apply(engineThrottleSource, mix.throttle);
  // The exhaust echoes the throttle layer, after any cut for the high-rev layer: 0.21 at a gain of
  // 0.5 plays at 0.105. It stays silent while mufflerVolume is 0.
  if (platform::AudioSource* exhaust = muffler.get()) {
    SetSourceMix(*exhaust, {mix.throttle.volume * mufflerVolume, mix.throttle.pitch});
  }
}

void SoundController::MixGearbox(float throttle) {
  platform::AudioSource* whine = transmissionSource.get();
  if (!whine) return;
  // Unchecked, as in MixEngine: MixSimulated calls both only when there is a drivetrain.
  const Drivetrain& box = *drivetrain;
  const std::optional<LayerMix> mix = GearboxWhine(*this, {.ratio = box.ratio,
                                                           .lastGearRatio = box.lastGearRatio,
                                                           .differentialSpeed = box.differentialSpeed,
                                                           .throttle = throttle,
                                                           .clutchPosition = box.clutch.clutch_position});
  if (mix) {
    SetSourceMix(*whine, *mix);
  } else {
    SetSourceVolume(*whine, 0);
  }
}

void SoundController::MixWind() {
  if (!windSource || !cardynamics) return;
  SetSourceVolume(*windSource, WindVolume(windVolume, cardynamics->velo, CameraInsideCar(world())));
}

void SoundController::MixWheels() {
  // Cleared before anything else, so a rim that has stopped scraping no longer keeps
  // OnCollisionExit from muting the scrape.
  rimScraping = false;
  if (!axles) return;
  const std::vector<platform::Handle<Wheel>>& wheels = axles->allWheels;
  for (std::size_t k = 0; k < wheels.size(); ++k) {
    const Wheel* wheel = wheels[k].get();
    // The index k ties a wheel to its squeal and rolling sources, so all three lists must share
    // one order. A wheel on the dyno, or without a squeal source, is passed over entirely.
    if (!wheel || wheel->onDyno || k >= skidSource.size() || !skidSource[k]) continue;
    platform::AudioSource& squeal = *skidSource[k];
    squeal.pitch = skidPitchFactor;
    SetSourceVolume(squeal, SkidVolume(wheel->slipVelo, skidVolume));
    if (scrapeNoiseSource) {
      if (wheel->rimScraping) {
        rimScraping = true;
        SetSourceVolume(*scrapeNoiseSource,
                        SoftGroundVolume(wheel->angularVelocity, wheel->slipVelo) * scrapeNoiseVolume);
        scrapeNoiseSource->loop = true;
        if (!scrapeNoiseSource->isPlaying()) scrapeNoiseSource->Play();
      } else {
        scrapeNoiseSource->loop = false;
      }
    }
    // Must follow the squeal above: on loose ground MixRollingNoise sets that squeal to 0, and the
    // other order would bring it back.
    if (physicMaterials && k < rollingNoiseSource.size()) MixRollingNoise(*wheel, k);
  }
}

void SoundController::MixRollingNoise(const Wheel& wheel, std::size_t k) {
  platform::AudioSource* rolling = rollingNoiseSource[k].get();
  if (!rolling) return;
  const PhysicMaterials& surfaces = *physicMaterials;
  // Surfaces are told apart by object identity, so the wheel has to point at the very materials
  // held in the table.
  const platform::PhysicMaterial* ground = wheel.physicMaterial.get();
  const Clip* clip = nullptr;
  float volume = 0;
  if (!ground || ground == surfaces.track.get()) {
    SetSourceVolume(*rolling, 0);
    return;
  }
  if (ground == surfaces.grass.get() || ground == surfaces.sand.get()) {
    clip = ground == surfaces.grass.get() ? &rollingNoiseGrass : &rollingNoiseSand;
    volume = SoftGroundVolume(wheel.angularVelocity, wheel.slipVelo);
  } else if (ground == surfaces.offRoad.get() || ground == surfaces.DirtTrack.get()) {
    clip = &rollingNoiseOffroad;
    volume = OffRoadVolume(wheel.angularVelocity, wheel.slipVelo);
  } else {
    return;  // a surface the table does not know leaves the rolling sound as it was
  }
  // The clip is changed only when the surface is, and before Play, so that the new surface's sound
  // is the one started.
  if (rolling->clip != *clip) rolling->clip = *clip;
  if (!rolling->isPlaying()) rolling->Play();
  // On grass, 50 rad/s and 10 m/s of slip give 0.5 + 0.35 = 0.85; on gravel, 5 rad/s and 2 m/s
  // give 0.007, which is cut to 0. A wheel off the ground is silent too.
  SetSourceVolume(*rolling, volume > kAudibleRolling && wheel.onGroundDown ? volume : 0.0f);
  // Tyres do not squeal on loose ground. Indexing is in range because MixWheels has already
  // checked k.
  if (skidSource[k]) SetSourceVolume(*skidSource[k], 0);
}

}  // namespace talvyn
