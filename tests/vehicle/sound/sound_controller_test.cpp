// The sound mixer on the box car: the sources it makes, the drivetrain's one-shot requests, the starter, the
// wheels on soft ground and on the dynamometer, collisions, and another player's copy of the car.

#include "vehicle/sound/sound_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../support/saloon_drivetrain.h"
#include "../support/test_car.h"
#include "core/helpers/t4.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collision.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/scene/object.h"
#include "support/allocation_counter.h"
#include "vehicle/body/physic_materials.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/sound/networked_car_engine.h"

namespace talvyn {
namespace {

using vehicle_test::TestCar;

// Builds a mono-style test clip at 8000 samples a second: the default 0.5 s gives 4000 samples of
// a sine that advances 0.3 radians a sample, about 382 Hz at half amplitude. The length matters to
// the tests below, which look at sounds 0.1 s or 0.3 s after they began.
Clip Tone(const char* name, float seconds = 0.5f) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * 8000));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(0.3f * static_cast<float>(i));
  return platform::AudioClip::FromSamples(name, samples, 8000);
}

// Has to run before the controller's first step, because that is when the sources are made. The
// list holds pointers to the controller's own fields, so the loop fills the fields themselves and
// gives them separate clips; the rolling-noise test needs that to tell grass from off-road by
// comparing clips.
void GiveClips(SoundController& s) {
  for (Clip* clip :
       {&s.engineThrottle,      &s.engineNoThrottle, &s.engineHiRPM,  &s.engineHi4,         &s.engineTurbo,
        &s.engineDrossels,      &s.startEngine,      &s.transmission, &s.brakeNoise,        &s.skid,
        &s.crashHiSpeed,        &s.crashLowSpeed,    &s.crashBack1,   &s.crashBack2,        &s.scrapeNoise,
        &s.ABSTrigger,          &s.shiftTrigger,     &s.wind,         &s.rollingNoiseGrass, &s.rollingNoiseSand,
        &s.rollingNoiseOffroad, &s.blowOff1,         &s.blowOff2,     &s.blowOff3,          &s.blowOff4}) {
    *clip = Tone("clip");
  }
  s.rollingNoiseOffroad = Tone("offroad");
  s.rollingNoiseGrass = Tone("grass");
  // The two layers cover -1000 to 3000 and 1000 to 5000 rpm, so they overlap between 1000 and
  // 3000. Both are 4000 wide, the figure the start test expects back in rpm_delta.
  for (float centre : {1000.0f, 3000.0f}) {
    EngineAudioHarmonic layer;
    layer.sound = Tone("layer");
    layer.minRPM = centre - 2000;
    layer.maxRPM = centre + 2000;
    s.harmonics.push_back(layer);
  }
}

// The three materials are built alike, with no properties set, so a surface can be recognised only
// by which object it is. The same pointers must therefore go into the car's material table and
// onto the ground, walls and wheels.
struct Surfaces {
  std::shared_ptr<platform::PhysicMaterial> track = std::make_shared<platform::PhysicMaterial>();
  std::shared_ptr<platform::PhysicMaterial> grass = std::make_shared<platform::PhysicMaterial>();
  std::shared_ptr<platform::PhysicMaterial> offRoad = std::make_shared<platform::PhysicMaterial>();
};

// A networked car that is another player's, with the engine values online play would keep in step.
class RemoteEngine : public platform::Component, public NetworkedCarEngine {
 public:
  bool IsLocalPlayersCar() const override { return false; }
  float state_rpm() const override { return rpm; }
  bool state_throttle() const override { return throttle; }
  // The starting values, 3000 rpm with the throttle open, are the ones behind the remote test's
  // first volumes; that test closes the throttle later but leaves the rpm alone.
  float rpm = 3000;
  bool throttle = true;
};

struct CarOptions {
  bool remote = false;
  bool onDyno = false;
};

struct SoundCar {
  // The callbacks capture options by reference, which is sound only because the car is built, and
  // they have run, before this constructor returns. Default options give the local player's car
  // standing on the ground.
  explicit SoundCar(CarOptions options = {})
      : t({.axles =
               [&](Axles& axles) {
                 vehicle_test::AddSaloonDrivetrain(axles);
                 for (Axle* axle : {&axles.frontAxle, &axles.rearAxle}) {
                   axle->leftWheel->onDyno = axle->rightWheel->onDyno = options.onDyno;
                 }
               },
           .root =
               [&](platform::Object& root) {
                 auto& table = root.AddComponent<PhysicMaterials>();
                 table.track = surfaces.track;
                 table.grass = surfaces.grass;
                 table.offRoad = surfaces.offRoad;
                 // Joins the car ahead of the sound controller, so the networked engine is already
                 // there when the controller is added.
                 if (options.remote) root.AddComponent<RemoteEngine>();
                 GiveClips(root.AddComponent<SoundController>());
               },
           .scene =
               [&](platform::World& world) {
                 if (options.remote) T4::SetOnline(true);
                 // The ground is grass for the whole car, which is why the wheels are expected to
                 // roll with the grass clip without a test setting their material.
                 world.Find("ground")->GetComponent<platform::MeshCollider>()->SetSharedMaterial(surfaces.grass);
               }}),
        sound(*t.car->GetComponent<SoundController>()),
        dt(*t.car->GetComponent<Drivetrain>()) {}

  // Must stay declared before the car: members are built in this order, and the car's set-up
  // callbacks already read these materials. The two references at the end are likewise looked up
  // on the finished car.
  Surfaces surfaces;
  TestCar t;
  SoundController& sound;
  Drivetrain& dt;
};

// Adds up the four playing flags as 0 or 1. The sources are dereferenced unchecked, so at least
// one step must have run to make them.
int PlayingBlowOffs(const SoundController& s) {
  int playing = 0;
  for (const SourceHandle* source : {&s.blowOff1Source, &s.blowOff2Source, &s.blowOff3Source, &s.blowOff4Source})
    playing += (*source)->isPlaying();
  return playing;
}

TEST(SoundController, MakesEverySourceOnceAtStart) {
  SoundCar c;
  c.t.Simulate(0.02f);
  int sources = 0;
  // Counts only direct children of the car named "audio", so a source made twice or hung elsewhere
  // would change the total of 31.
  for (platform::Transform* child : c.t.car->transform().children()) sources += child->object().name() == "audio";
  // 21 for the engine and effects, a squeal and a rolling noise per wheel, the two extra engine layers.
  EXPECT_EQ(sources, 21 + 4 + 4 + 2);
  ASSERT_EQ(c.sound.skidSource.size(), 4u);
  ASSERT_EQ(c.sound.rollingNoiseSource.size(), 4u);
  EXPECT_TRUE(c.sound.engineHiRPMSource->isPlaying());
  EXPECT_TRUE(c.sound.windSource->loop);
  EXPECT_FALSE(c.sound.crashHiSpeedSource->isPlaying());
  EXPECT_FALSE(c.sound.crashHiSpeedSource->loop);
  for (const EngineAudioHarmonic& layer : c.sound.harmonics) {
    ASSERT_TRUE(layer.source);
    EXPECT_FLOAT_EQ(layer.rpm_delta, 4000);
  }
  // The skid source sits at its wheel, in the car's frame.
  const glm::vec3 at = c.sound.skidSource[0]->transform().localPosition();
  // Index 0 is the front left wheel: half a track to the negative x side and half a wheelbase
  // ahead.
  EXPECT_NEAR(at.x, -0.5f * TestCar::kTrack, 0.05f);
  EXPECT_NEAR(at.z, 0.5f * TestCar::kWheelBase, 0.05f);
}

TEST(SoundController, PlaysAShiftOnceAndOneBlowOffASecond) {
  SoundCar c;
  c.t.Simulate(1.2f);  // past the level's first second
  c.dt.shiftTriggered = true;
  c.dt.blowOffPlay = true;
  // The requests work as a handshake: the drivetrain's side raises a flag, and the controller
  // lowers it and marks the sound as played. Clearing this mark lets the blow-off through.
  c.dt.boffsoundPlayed = false;
  c.t.Simulate(0.02f);
  EXPECT_FALSE(c.dt.shiftTriggered);
  EXPECT_TRUE(c.dt.soundPlayed);
  EXPECT_TRUE(c.sound.shiftTriggerSource->isPlaying());
  EXPECT_FALSE(c.dt.blowOffPlay);
  EXPECT_TRUE(c.dt.boffsoundPlayed);
  EXPECT_EQ(PlayingBlowOffs(c.sound), 1);

  // The half-second clips would still be sounding after the next 0.3 s, so they are stopped by
  // hand to make the count start from zero.
  for (auto* source :
       {&c.sound.blowOff1Source, &c.sound.blowOff2Source, &c.sound.blowOff3Source, &c.sound.blowOff4Source})
    (*source)->Stop();
  c.t.Simulate(0.3f);
  c.sound.PlayBlowOff();  // within the second: nothing
  EXPECT_EQ(PlayingBlowOffs(c.sound), 0);
  // Now about 1.1 s after the blow-off that sounded, but only 0.8 s after the refused call. The
  // next one plays only if a refused call does not restart the one-second wait.
  c.t.Simulate(0.8f);
  c.sound.PlayBlowOff();
  EXPECT_EQ(PlayingBlowOffs(c.sound), 1);
}

TEST(SoundController, TheStarterRunsWhileHeldBelowIdle) {
  SoundCar c;
  c.t.Simulate(0.1f);
  // An enabled drivetrain would work out its own rpm in the step and overwrite the values written
  // below.
  c.dt.SetEnabled(false);  // the engine held where the test puts it
  c.dt.startEngine = true;
  c.dt.rpm = 200;
  c.t.Simulate(0.04f);
  EXPECT_TRUE(c.sound.startEngineSource->isPlaying());
  EXPECT_EQ(c.sound.startEngineSource->volume, c.sound.startEngineVolume);
  c.dt.rpm = 900;  // the engine caught: the starter stops
  c.t.Simulate(0.02f);
  EXPECT_FALSE(c.sound.startEngineSource->isPlaying());
  // The second crank shows that stopping the starter leaves no lowered volume behind for the next
  // start.
  c.dt.rpm = 300;  // stalled and cranked again: at its own volume
  c.t.Simulate(0.02f);
  EXPECT_TRUE(c.sound.startEngineSource->isPlaying());
  EXPECT_EQ(c.sound.startEngineSource->volume, c.sound.startEngineVolume);
}

TEST(SoundController, TheGearboxWhineFallsSilentAtItsPitchWhenDeclutched) {
  SoundCar c;
  c.t.Simulate(0.1f);
  c.dt.SetEnabled(false);  // the gearbox held where the test puts it
  c.dt.ratio = c.dt.lastGearRatio;
  c.dt.differentialSpeed = 150;
  c.dt.clutch.clutch_position = 1;
  // Called directly rather than through the world, so that nothing but the controller acts between
  // writing the gearbox state and reading the result.
  c.sound.FixedUpdate();
  const float pitch = c.sound.transmissionSource->pitch;
  EXPECT_GT(pitch, 1);
  EXPECT_GT(c.sound.transmissionSource->volume, 0);
  c.dt.clutch.clutch_position = 0;  // a shift opens the clutch: the whine fades at its pitch, not frozen
  c.sound.FixedUpdate();
  EXPECT_EQ(c.sound.transmissionSource->volume, 0);
  EXPECT_EQ(c.sound.transmissionSource->pitch, pitch);
}

TEST(SoundController, GrassRollsUnderTheWheelsInsteadOfASquealButNotOnTheDynamometer) {
  SoundCar c;
  c.t.Simulate(0.6f);
  for (std::size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(c.sound.rollingNoiseSource[k]->clip, c.sound.rollingNoiseGrass) << k;
    EXPECT_TRUE(c.sound.rollingNoiseSource[k]->isPlaying()) << k;
    EXPECT_EQ(c.sound.skidSource[k]->volume, 0) << k;
  }
  // Rolling: the spin and the slip set the volume, on the ground only.
  Wheel& wheel = *c.t.wheels[0];
  // The controller is again stepped by hand, since a world step would let the wheel work out its
  // own spin. At this same 40 the grass gives a volume of 0.4, off-road a tenth of that, and the
  // track none.
  wheel.angularVelocity = 40;
  c.sound.FixedUpdate();
  EXPECT_NEAR(c.sound.rollingNoiseSource[0]->volume, 0.4f, 1e-4f);
  wheel.physicMaterial = c.surfaces.offRoad;
  c.sound.FixedUpdate();
  EXPECT_EQ(c.sound.rollingNoiseSource[0]->clip, c.sound.rollingNoiseOffroad);
  EXPECT_NEAR(c.sound.rollingNoiseSource[0]->volume, 0.04f, 1e-4f);
  wheel.physicMaterial = c.surfaces.track;
  c.sound.FixedUpdate();
  EXPECT_EQ(c.sound.rollingNoiseSource[0]->volume, 0);

  // The same grass and the same wait as the first car; the dynamometer flag alone keeps the
  // rolling sources from playing.
  SoundCar dyno({.onDyno = true});
  dyno.t.Simulate(0.6f);
  for (std::size_t k = 0; k < 4; ++k) EXPECT_FALSE(dyno.sound.rollingNoiseSource[k]->isPlaying()) << k;
}

TEST(SoundController, ItsStepAndFrameAllocateNothing) {
  SoundCar c;
  // Lets the sources be made and the first second pass, so that one-time allocations fall before
  // the count is taken.
  c.t.Simulate(1.2f);
  // A scraping rim and a fast-slipping wheel keep those sounds in the mix during the counted loop.
  c.t.wheels[1]->rimScraping = true;
  c.t.wheels[2]->slipVelo = 300;
  const std::size_t before = test_support::AllocationCount();
  // Sweeps the engine from 800 to 5700 rpm across both layers, requests a shift on every tenth
  // pass, five in all, and swaps the first wheel's surface each pass so that its rolling clip
  // keeps changing.
  for (int i = 0; i < 50; ++i) {
    c.dt.rpm = 800 + 100.0f * static_cast<float>(i);
    c.dt.shiftTriggered = i % 10 == 0;
    c.t.wheels[0]->physicMaterial = i % 2 ? c.surfaces.offRoad : c.surfaces.grass;
    c.sound.Update();
    c.sound.FixedUpdate();
  }
  EXPECT_EQ(test_support::AllocationCount(), before);
  EXPECT_TRUE(c.sound.rimScraping);
}

// Keeps the contact point beside the collision that refers to it, so the point lives as long as
// the collision is used.
struct Contact {
  platform::ContactPoint point;
  platform::Collision collision;
};

// Makes up a contact without any physics step. The contact list is left empty on purpose: callers
// attach the point once they hold the returned object, since a pointer taken in here could refer
// to the local copy.
Contact HitWall(SoundCar& c, std::shared_ptr<platform::PhysicMaterial> material, glm::vec3 relativeVelocity) {
  auto& wall = c.t.world.CreateObject("wall").AddComponent<platform::BoxCollider>();
  wall.SetSharedMaterial(std::move(material));
  Contact contact;
  contact.point = {
      .normal = {0, 0, -1}, .thisCollider = c.t.car->GetComponent<platform::BoxCollider>(), .otherCollider = &wall};
  contact.collision = {.collider = &wall, .relativeVelocity = relativeVelocity};
  return contact;
}

TEST(SoundController, AHardHitCrashesAndOffRoadGroundOnlyScrapes) {
  SoundCar c;
  c.t.Simulate(0.1f);
  // All 15 m/s run along the wall's normal, a head-on hit, which gives the full volume factor of
  // 1.
  Contact hard = HitWall(c, c.surfaces.track, {0, 0, 15});
  hard.collision.contacts = {&hard.point, 1};
  c.sound.OnCollisionEnter(hard.collision);
  EXPECT_FLOAT_EQ(c.sound.volumeFactor, 1.0f);
  EXPECT_TRUE(c.sound.crashHiSpeedSource->isPlaying());
  EXPECT_FLOAT_EQ(c.sound.crashHiSpeedSource->volume, c.sound.crashHighVolume);
  EXPECT_TRUE(c.sound.crashLowSpeedSource->isPlaying());

  SoundCar soft;
  soft.t.Simulate(0.1f);
  // Mostly a glancing hit: 10 along the wall and 5 into it.
  Contact dirt = HitWall(soft, soft.surfaces.offRoad, {10, 0, 5});
  dirt.collision.contacts = {&dirt.point, 1};
  soft.sound.OnCollisionEnter(dirt.collision);
  EXPECT_EQ(soft.sound.collisionMaterial, soft.surfaces.offRoad);
  EXPECT_EQ(soft.sound.volumeFactor, 0);
  EXPECT_FALSE(soft.sound.crashHiSpeedSource->isPlaying());
  EXPECT_EQ(soft.sound.crashLowSpeedSource->volume, 0);
  EXPECT_TRUE(soft.sound.scrapeNoiseSource->isPlaying());
  EXPECT_GT(soft.sound.scrapeNoiseSource->volume, 0.5f);

  // Staying in touch keeps the scrape looping; leaving silences it.
  soft.sound.OnCollisionStay(dirt.collision);
  EXPECT_TRUE(soft.sound.scrapeNoiseSource->loop);
  soft.sound.OnCollisionExit(dirt.collision);
  EXPECT_FALSE(soft.sound.scrapeNoiseSource->loop);
  EXPECT_LT(soft.sound.scrapeNoiseSource->volume, 1e-3f);

  // A traffic car hit from behind: one of the two hits sounds, and not again while it plays.
  c.sound.PlayBackCrashSound();
  EXPECT_EQ(c.sound.crashBack1Source->isPlaying() + c.sound.crashBack2Source->isPlaying(), 1);
  // Either of the two hits may have been chosen, so the test follows whichever is playing.
  platform::AudioSource& first =
      c.sound.crashBack1Source->isPlaying() ? *c.sound.crashBack1Source : *c.sound.crashBack2Source;
  c.t.Simulate(0.1f);
  const double reached = first.time();
  EXPECT_GT(reached, 0.05);
  // No frame runs between these calls, so the playing position can change only if a call starts
  // the clip again; hence the exact comparison.
  for (int i = 0; i < 8; ++i) c.sound.PlayBackCrashSound();
  EXPECT_EQ(first.time(), reached);  // still playing on, not started again

  // A contact without points makes no sound.
  SoundCar none;
  none.t.Simulate(0.1f);
  // Same material and speed as the hard hit above, so only the lack of points can account for the
  // silence.
  Contact empty = HitWall(none, none.surfaces.track, {0, 0, 15});
  none.sound.OnCollisionEnter(empty.collision);
  EXPECT_FALSE(none.sound.crashLowSpeedSource->isPlaying());
}

TEST(SoundController, AnotherPlayersCopyIsMixedFromItsSynchronisedEngine) {
  SoundCar c({.remote = true});
  c.t.Simulate(0.1f);
  EXPECT_TRUE(c.sound.online);
  EXPECT_TRUE(c.sound.netshadow);
  for (const EngineAudioHarmonic& layer : c.sound.harmonics) EXPECT_FALSE(layer.source);  // never made
  EXPECT_FLOAT_EQ(c.sound.engineThrottleSource->volume, 1.0f);
  EXPECT_EQ(c.sound.engineNoThrottleSource->volume, 0);
  EXPECT_EQ(c.sound.engineThrottleSource->maxDistance, 30);
  EXPECT_EQ(c.sound.engineTurboSource->maxDistance, 20);

  auto& remote = *c.t.car->GetComponent<RemoteEngine>();
  remote.throttle = false;
  c.dt.shiftTriggered = true;
  c.t.Simulate(0.04f);
  // The volume with the throttle closed scales with the networked 3000 rpm over the drivetrain's
  // startMaxRPM, not with the local engine's own rpm.
  EXPECT_FLOAT_EQ(c.sound.engineThrottleSource->volume, 0.2f * c.sound.engineThrottleVolume * 3000 / c.dt.startMaxRPM);
  EXPECT_GT(c.sound.engineNoThrottleSource->volume, 0);
  EXPECT_TRUE(c.dt.shiftTriggered);  // a copy plays no gear sound
  for (const SourceHandle& skid : c.sound.skidSource) EXPECT_EQ(skid->volume, 0);
}

}  // namespace
}  // namespace talvyn
