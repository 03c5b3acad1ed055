/*
 * Creates the car's sound sources at start and then, each frame, drives the brake hiss, the
 * anti-lock sound and the starter. Awake first settles in netshadow whether the car belongs to
 * another player, and Start relies on it for the engine's position, the harmonics and the reach.
 * FindParts precedes the Make methods because the wheel sources need the axles and surface
 * materials. Every source comes from CreateAudioSource, which hangs it on a child object of the
 * car.
 */
#include "vehicle/sound/sound_controller.h"

#include "core/helpers/t4.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/body/axles.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/body/car_links.h"
#include "vehicle/body/physic_materials.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/sound/networked_car_engine.h"
#include "vehicle/sound/sound_mix.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {

namespace {

// Within this the car's sounds are at full volume: the cabin and the chase views hear the car alike.
constexpr float kCarSoundNearField = 6;  // m
// How far another player's engine layers carry.
constexpr float kCopyEngineReach = 30;       // m
constexpr float kCopyTurboReach = 20;        // m
constexpr float kBlowOffVolumeShare = 0.1f;  // of turbo_k

// The fall is linear from the near field to the reach: with 6 m and 30 m, the level is halved at
// 18 m.
void SetReach(const SourceHandle& source, float reach) {
  if (!source) return;
  source->spatialBlend = 1;
  source->maxDistance = reach;
  source->rolloffMode = platform::Rolloff::kLinear;
}

}  // namespace

void SoundController::Awake() {
  online = T4::IsOnline();
  if (!online) return;
  if (auto* networked = object().GetComponent<NetworkedCarEngine>()) {
    // The interface is not itself a component, so the pointer is cast across to the component that
    // implements it, which a handle can hold. NetworkedEngine casts it back, and gives null while
    // np is empty.
    np = dynamic_cast<platform::Component*>(networked);
    netshadow = !networked->IsLocalPlayersCar();
  }
}

const NetworkedCarEngine* SoundController::NetworkedEngine() const {
  return dynamic_cast<const NetworkedCarEngine*>(np.get());
}

void SoundController::Start() {
  FindParts();
  glm::vec3 at(0);
  if (enginePosition) {
    at = enginePosition->transform().localPosition();
    // Another player's engine is heard from the car's middle line, whichever side the marker is
    // on.
    if (netshadow) at.x = 0;
  }
  if (!netshadow) {
    // A copy's layers are left without a source, and SetHarmonic returns at once for those.
    for (EngineAudioHarmonic& harmonic : harmonics) harmonic.Init(*this);
  }
  MakeEngineSources(at);
  MakeEffectSources(at);
  MakeWheelSources();
}

// A part that the car lacks leaves its handle empty, so the methods below test a handle before
// they use it.
void SoundController::FindParts() {
  carController = GetComponent<CarController>();
  ax = FindAxisCarController(object());
  cardynamics = GetComponent<CarDynamics>();
  drivetrain = GetComponent<Drivetrain>();
  physicMaterials = GetComponent<PhysicMaterials>();
  axles = GetComponent<Axles>();
}

// Each source gets its own child object, so it can sit at its own place and still move with the
// car. The position is in the car's frame.
SourceHandle SoundController::CreateAudioSource(const Clip& clip, bool loop, bool playImmediately, glm::vec3 position) {
  platform::Object& holder = world().CreateObject("audio", &transform());
  holder.transform().SetLocalPositionAndRotation(position, glm::quat(1, 0, 0, 0));
  auto& source = holder.AddComponent<platform::AudioSource>();
  source.clip = clip;
  source.loop = loop;
  source.spatialBlend = 1;
  source.minDistance = kCarSoundNearField;
  // Loops start silent, so one that plays at once is not heard until something sets its volume.
  if (loop) source.volume = 0;
  if (playImmediately) source.Play();
  return source;
}

void SoundController::MakeEngineSources(glm::vec3 at) {
  engineDrosselsSource = CreateAudioSource(engineDrossels, true, true, at);
  engineHi4Source = CreateAudioSource(engineHi4, true, true, at);
  engineTurboSource = CreateAudioSource(engineTurbo, true, true, at);
  engineThrottleSource = CreateAudioSource(engineThrottle, true, true, at);
  engineNoThrottleSource = CreateAudioSource(engineNoThrottle, true, true, at);
  transmissionSource = CreateAudioSource(transmission, true, true, at);
  brakeNoiseSource = CreateAudioSource(brakeNoise, true, true, at);
  startEngineSource = CreateAudioSource(startEngine, true, false, at);
  // The starter is a loop, so CreateAudioSource has just silenced it; its volume has to be set
  // after that call.
  startEngineSource->volume = startEngineVolume;
  startEngineSource->pitch = startEnginePitch;
  engineHiRPMSource = CreateAudioSource(engineHiRPM, true, true, at);
  // Only these four sources get a shorter reach on a copy; the others keep the distance they were
  // made with.
  if (netshadow) {
    SetReach(engineDrosselsSource, kCopyEngineReach);
    SetReach(engineHi4Source, kCopyEngineReach);
    SetReach(engineThrottleSource, kCopyEngineReach);
    SetReach(engineTurboSource, kCopyTurboReach);
  }
}

void SoundController::MakeEffectSources(glm::vec3 at) {
  const glm::vec3 origin(0);
  crashHiSpeedSource = CreateAudioSource(crashHiSpeed, false, false, origin);
  crashLowSpeedSource = CreateAudioSource(crashLowSpeed, false, false, origin);
  crashBack1Source = CreateAudioSource(crashBack1, false, false, origin);
  crashBack2Source = CreateAudioSource(crashBack2, false, false, origin);
  scrapeNoiseSource = CreateAudioSource(scrapeNoise, false, false, at);
  ABSTriggerSource = CreateAudioSource(ABSTrigger, false, false, at);
  ABSTriggerSource->volume = ABSTriggerVolume;
  shiftTriggerSource = CreateAudioSource(shiftTrigger, false, false, at);
  shiftTriggerSource->volume = shiftTriggerVolume;
  // The two arrays are paired by index, so their order must match. With a turbo_k of 0.5 each
  // blow-off plays at 0.05.
  const Clip* blowOffs[] = {&blowOff1, &blowOff2, &blowOff3, &blowOff4};
  SourceHandle* blowOffSources[] = {&blowOff1Source, &blowOff2Source, &blowOff3Source, &blowOff4Source};
  for (int i = 0; i < 4; ++i) {
    *blowOffSources[i] = CreateAudioSource(*blowOffs[i], false, false, at);
    (*blowOffSources[i])->volume = turbo_k * kBlowOffVolumeShare;
  }
  windSource = CreateAudioSource(wind, true, true, at);
}

// Empty handles stay in the list as null, so an index here is the same wheel as in allWheels;
// callers must check for null.
std::vector<Wheel*> SoundController::CarWheels() const {
  std::vector<Wheel*> wheels;
  if (!axles) return wheels;
  for (const platform::Handle<Wheel>& wheel : axles->allWheels) wheels.push_back(wheel.get());
  return wheels;
}

void SoundController::MakeWheelSources() {
  for (Wheel* wheel : CarWheels()) {
    // A source is made even for a missing wheel, at the car's origin, which keeps skidSource in
    // step with allWheels. rollingNoiseSource has the same length, or is empty when the car has no
    // PhysicMaterials.
    const glm::vec3 at = wheel ? transform().InverseTransformPoint(wheel->transform().position()) : glm::vec3(0);
    skidSource.push_back(CreateAudioSource(skid, true, true, at));
    if (physicMaterials) rollingNoiseSource.push_back(CreateAudioSource(rollingNoiseGrass, true, false, at));
  }
}

float SoundController::AverageWheelVelo() const {
  if (!axles || axles->allWheels.empty()) return 0;
  float sum = 0;
  for (const platform::Handle<Wheel>& wheel : axles->allWheels) {
    if (wheel) sum += wheel->wheelTireVelo;
  }
  // A missing wheel counts as standing still: three wheels at 10 and one empty handle average 7.5.
  return sum / static_cast<float>(axles->allWheels.size());
}

// --- Per frame: brakes, anti-lock and starter ---

void SoundController::Update() {
  if (CarController* controller = carController.get()) {
    if (controller->ABSTriggered && ABSTriggerSource) ABSTriggerSource->Play();
    if (brakeNoiseSource) {
      SetSourceVolume(*brakeNoiseSource, BrakeHissVolume(controller->brake, AverageWheelVelo(), brakeNoiseVolume));
    }
  }
  if (Drivetrain* engine = drivetrain.get(); engine && startEngineSource) {
    platform::AudioSource& starter = *startEngineSource;
    // The starter sounds only while the engine is being started and turns below minRPM: with a
    // minRPM of 1000 it runs at 600 and begins to fade at 1000.
    if (engine->startEngine && engine->rpm < engine->minRPM) {
      // Started only when silent, so the loop is not restarted each frame. The volume is set again
      // because the last fade left it at 0.
      if (!starter.isPlaying()) {
        starter.volume = startEngineVolume;
        starter.Play();
      }
    } else if (starter.isPlaying()) {
      // Faded to a whisper for a frame before it stops: cut off at full volume it would click.
      SetSourceVolume(starter, 0);
      // Until the volume reads exactly 0 the source goes on playing, and this branch comes back to
      // it in the next frame.
      if (starter.volume == 0) starter.Stop();
    }
  }
}

}  // namespace talvyn
