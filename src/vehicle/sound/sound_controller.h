#pragma once
// The car's sound mixer. It makes one positional source per sound when the car starts; every physics step it
// sets the engine layers' volume and pitch from the revs, throttle and boost, and the gearbox, wind, tyre,
// rim and surface sounds from the gear, speed and wheels; every frame it drives the brake hiss, the anti-lock
// click and the starter; collisions start crash and scrape sounds. Another player's copy of a car is mixed
// from the two engine values that online play keeps in step.

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/physics/physic_material.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "vehicle/sound/engine_audio_harmonic.h"

namespace platform {
class AudioSource;
class Object;
}  // namespace platform

namespace talvyn {

class AxisCarController;
class Axles;
class CarController;
class CarDynamics;
class Drivetrain;
class NetworkedCarEngine;
class PhysicMaterials;
class Wheel;

using Clip = std::shared_ptr<const platform::AudioClip>;
using SourceHandle = platform::Handle<platform::AudioSource>;

class SoundController : public platform::Component {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const platform::Collision& collision) override;
  void OnCollisionStay(const platform::Collision& collision) override;
  void OnCollisionExit(const platform::Collision& collision) override;

  // A child "audio" of the car at `position` (car frame) with a fully positional source of `clip`; a
  // looping one starts silent.
  SourceHandle CreateAudioSource(const Clip& clip, bool loop, bool playImmediately, glm::vec3 position);
  // The mean tread speed of the car's wheels, m/s.
  float AverageWheelVelo() const;
  // One of the four blow-off clips, at most once a second.
  void PlayBlowOff();
  // The scrape's volume for a contact: loud when glancing, quiet head-on.
  float SetScrapeNoiseVolume(const platform::Collision& collision, float factor) const;
  // A hit from behind, from a traffic car the player ran into.
  void PlayBackCrashSound();

  // --- Clips and template values ---
  std::vector<EngineAudioHarmonic> harmonics;
  bool hasTurbo = false, hasDrossels = false, HideEngineSoundOnHigh = false;
  Clip engineThrottle, engineNoThrottle, engineHiRPM, engineHi4, engineTurbo, engineDrossels, startEngine, transmission,
      brakeNoise, skid, crashHiSpeed, crashLowSpeed, crashBack1, crashBack2, scrapeNoise, ABSTrigger, shiftTrigger,
      wind, rollingNoiseGrass, rollingNoiseSand, rollingNoiseOffroad, blowOff1, blowOff2, blowOff3, blowOff4;
  platform::Handle<platform::Object> enginePosition;  // where the engine sounds sit; none: the car's origin
  float engineStartSoundRPM = 0;                      // rpm taken off before the engine factor
  float engineThrottleVolume = 0.35f, engineThrottlePitchFactor = 1;
  float engineNoThrottleVolume = 0.35f, engineNoThrottlePitchFactor = 1;
  float engineHiRPMvolume = 1, engineHiRPMSoundStartRPM = 1000, engineHiRPMPitch = 1;
  float hi4volume = 0;
  float startEngineVolume = 1, startEnginePitch = 1;
  float transmissionVolume = 0.5f, transmissionVolumeReverse = 0.5f, transmissionSourcePitch = 1;
  float brakeNoiseVolume = 0.2f;
  float skidVolume = 1, skidPitchFactor = 1;
  float crashHighVolume = 0.75f, crashLowVolume = 0.7f;
  float crashBack1Volume = 0.75f, crashBack2Volume = 0.7f;
  float scrapeNoiseVolume = 1;
  float ABSTriggerVolume = 0.2f, shiftTriggerVolume = 1, windVolume = 1;
  float turbo_k = 1;        // turbo loudness; turbo parts replace it
  SourceHandle muffler;     // an exhaust part's source
  float mufflerVolume = 0;  // its gain; the player controller sets it with the view

  // --- Sources, made at start ---
  SourceHandle engineThrottleSource, engineNoThrottleSource, engineHiRPMSource, engineHi4Source, engineTurboSource,
      engineDrosselsSource, startEngineSource, transmissionSource, brakeNoiseSource;
  std::vector<SourceHandle> skidSource;          // one per wheel, in the car's wheel order
  std::vector<SourceHandle> rollingNoiseSource;  // one per wheel, with a surface table
  SourceHandle crashHiSpeedSource, crashLowSpeedSource, crashBack1Source, crashBack2Source, scrapeNoiseSource,
      ABSTriggerSource, shiftTriggerSource, windSource, blowOff1Source, blowOff2Source, blowOff3Source, blowOff4Source;

  // --- The car's parts, found at start ---
  platform::Handle<CarController> carController;
  platform::Handle<AxisCarController> ax;  // the player's controller, when the car has one
  platform::Handle<CarDynamics> cardynamics;
  platform::Handle<Drivetrain> drivetrain;
  platform::Handle<PhysicMaterials> physicMaterials;
  platform::Handle<Axles> axles;

  // --- State ---
  bool rimScraping = false;                                     // some wheel scraped its rim this step
  float volumeFactor = 0;                                       // loudness of the last collision, 0..1
  float lastBOffPlayTime = 0;                                   // s, level clock
  std::shared_ptr<platform::PhysicMaterial> collisionMaterial;  // of the last collision
  bool netshadow = false;                                       // another player's copy of the car
  bool online = false;
  platform::Handle<platform::Component> np;  // the networked car, online

 private:
  const NetworkedCarEngine* NetworkedEngine() const;
  std::vector<Wheel*> CarWheels() const;
  void FindParts();
  void MakeEngineSources(glm::vec3 at);
  void MakeEffectSources(glm::vec3 at);
  void MakeWheelSources();
  void MixCopy();
  void MixSimulated();
  void PlayDrivetrainRequests();
  void MixEngine(float rpm, float throttle);
  void MixGearbox(float throttle);
  void MixWind();
  void MixWheels();
  void MixRollingNoise(const Wheel& wheel, std::size_t k);
  void PlayCrash(const platform::Collision& collision);
};

}  // namespace talvyn
