// The cars' sounds as clips: safe to play, joined loops, each engine kind with its own voice, and the layer
// windows and pitch factors that fit them to a car's revs.

#include "content/sounds/car_sounds.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/kit/sound/engine_sound.h"
#include "content/kit/sound/mixing.h"
#include "content/kit/sound/signal_checks.h"
#include "content/sounds/engine_voices.h"
#include "core/game/game_scope.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "spectrum.h"
#include "vehicle/sound/engine_audio_harmonic.h"
#include "vehicle/sound/sound_controller.h"

namespace talvyn::content {
namespace {

constexpr EngineSound kKinds[] = {EngineSound::kInlineFour, EngineSound::kInlineSix, EngineSound::kV8,
                                  EngineSound::kDieselLorry, EngineSound::kElectric};

// Dividing by 32767 maps the largest positive 16-bit sample to exactly 1.0, so the checks below
// compare against limits given as fractions of full scale. The samples keep the clip's own order,
// with no mixing down of channels.
kit::Sound AsSound(const platform::AudioClip& clip) {
  kit::Sound sound{clip.frequency(), clip.channels(), {}};
  for (std::int16_t s : clip.pcm()) sound.samples.push_back(static_cast<float>(s) / 32767.0f);
  return sound;
}

// The loops flag chooses which end check a clip gets: a loop must join its own start, while a
// one-shot must begin and end near silence.
struct Named {
  const char* name;
  Clip clip;
  bool loops;
};

// Gathers one kind's clips under readable names for the failure trace. A clip that is not added
// here is not covered by the peak and join checks, so a new field in CarSoundClips needs an entry
// with the right loops flag.
std::vector<Named> AllClips(const CarSoundClips& c) {
  std::vector<Named> all = {
      {"overrun", c.overrun.clip, true},
      {"high", c.highRpm.clip, true},
      {"intake", c.intake.clip, true},
      {"turbo", c.turboWhine, true},
      {"throttle body", c.throttleBody, true},
      {"starter", c.starter, true},
      {"gear whine", c.gearWhine, true},
      {"brake hiss", c.brakeHiss, true},
      {"squeal", c.tyreSqueal, true},
      {"grass", c.rollingGrass, true},
      {"sand", c.rollingSand, true},
      {"gravel", c.rollingOffRoad, true},
      {"wind", c.wind, true},
      {"scrape", c.scrape, true},
      {"gear change", c.gearChange, false},
      {"abs", c.absClick, false},
      {"crash high", c.crashHigh, false},
      {"crash low", c.crashLow, false},
      {"crash back 1", c.crashBack1, false},
      {"crash back 2", c.crashBack2, false},
  };
  for (const Clip& blowOff : c.blowOff) all.push_back({"blow-off", blowOff, false});
  for (const EngineLayerClip& layer : c.onThrottle) all.push_back({"layer", layer.clip, true});
  // The motor clip is optional. It is listed only when present, because the test asserts that each
  // listed clip exists.
  if (c.mechanical.clip) all.push_back({"motor", c.mechanical.clip, true});
  return all;
}

TEST(CarSounds, EveryClipIsMonoNeverClipsAndEveryLoopJoins) {
  for (EngineSound kind : kKinds) {
    const CarSoundClips& clips = CarSounds(kind);
    // The other tests index these layers directly, up to the fourth, so the count is part of what
    // they rely on.
    ASSERT_EQ(clips.onThrottle.size(), 4u);
    for (const Named& named : AllClips(clips)) {
      SCOPED_TRACE(std::string(named.name) + " of kind " + std::to_string(static_cast<int>(kind)));
      ASSERT_TRUE(named.clip);
      EXPECT_EQ(named.clip->channels(), 1);  // a positional source plays mono only
      const kit::Sound sound = AsSound(*named.clip);
      // The small allowance covers rounding to 16 bits, where one step is about 0.00003. The lower
      // bound on the next line rejects a clip that came out nearly silent.
      EXPECT_LE(kit::Peak(sound), kit::kSafePeak + 1e-3f);
      EXPECT_GT(kit::Peak(sound), 0.5f * kit::kSafePeak);
      if (named.loops) {
        // In a loop the last sample is followed by the first, so a large step between them would
        // be heard as a click on each repeat.
        EXPECT_LT(kit::testing::JoinJumpRatio(sound), 3.0f);
      } else {
        // A one-shot starts from silence and falls back to it, so a first or last sample away from
        // zero would click. The limit of 0.01 is about 328 steps of a 16-bit sample.
        EXPECT_LT(std::abs(sound.samples.front()), 0.01f);
        EXPECT_LT(std::abs(sound.samples.back()), 0.01f);
      }
    }
  }
  // Car rows name the kinds.
  for (EngineSound kind : kKinds) EXPECT_EQ(EngineSoundNamed(EngineSoundName(kind)), kind);
  // A name that matches no kind gives an empty result, not a default engine, so a mistyped car row
  // can be noticed.
  EXPECT_FALSE(EngineSoundNamed("V8").has_value());
  // One set per kind, made once.
  EXPECT_EQ(&CarSounds(EngineSound::kV8), &CarSounds(EngineSound::kV8));
  // The wind does not depend on the engine, so two kinds hold the same clip.
  EXPECT_EQ(CarSounds(EngineSound::kV8).wind, CarSounds(EngineSound::kInlineFour).wind);
}

// The dominant note of a kind's layer made at `rpm`.
float NoteOf(const EngineLayerClip& layer) {
  const kit::Sound sound = AsSound(*layer.clip);
  return sound_test::DominantFrequency(sound.samples, sound.sample_rate, 15, 3000);
}

TEST(CarSounds, EachEngineKindSoundsLikeItself) {
  // Combustion engines: a four-stroke fires cylinders / 2 times a turn; a V8's two banks lope at half that.
  struct Case {
    EngineSound kind;
    float firings_per_turn;
  };
  // The V8 is listed with 2, not its 4 firings a turn, because its strongest note is the lope at
  // half the firing rate. The electric motor has no firings; its 8 is simply cycles per turn.
  for (const Case& c : {Case{EngineSound::kInlineFour, 2}, Case{EngineSound::kInlineSix, 3}, Case{EngineSound::kV8, 2},
                        Case{EngineSound::kDieselLorry, 3}, Case{EngineSound::kElectric, 8}}) {
    const EngineLayerClip& mid = CarSounds(c.kind).onThrottle[2];
    // A layer made at 3000 rpm turns 50 times a second, so with 2 firings a turn the note must be
    // 100 Hz, give or take 3 Hz.
    EXPECT_NEAR(NoteOf(mid), mid.rpm / 60 * c.firings_per_turn, 0.03f * mid.rpm / 60 * c.firings_per_turn)
        << static_cast<int>(c.kind);
  }
  // The V8's lope against the six's smooth firing: its half-firing order stands out.
  auto lope = [](EngineSound kind, int cylinders) {
    const EngineLayerClip& layer = CarSounds(kind).onThrottle[1];
    const kit::Sound sound = AsSound(*layer.clip);
    // This is turns per second times half the cylinders: 3000 rpm with 8 cylinders gives 200 Hz,
    // and the lope is then sought at 100 Hz.
    const float firing = layer.rpm / 120 * static_cast<float>(cylinders);
    return kit::testing::Strength(sound, 0.5f * firing) / kit::testing::Strength(sound, firing);
  };
  EXPECT_GT(lope(EngineSound::kV8, 8), 1.0f);
  EXPECT_LT(lope(EngineSound::kInlineSix, 6), 0.2f);
  // The diesel's knock: its rattle band far stronger than the same engine's without it.
  const EngineVoice& diesel = VoiceOf(EngineSound::kDieselLorry);
  const kit::EngineLayerRecipe recipe{.rpm = 1300,
                                      .cylinders = 6,
                                      .roughness = diesel.roughness,
                                      .brightness = diesel.brightness,
                                      .knock = diesel.knock};
  // The two recipes differ in knock alone, so any gain in the rattle band comes from it. Comparing
  // shares of energy also keeps overall loudness out of the result.
  kit::EngineLayerRecipe quiet = recipe;
  quiet.knock = 0;
  auto rattle = [](const kit::Sound& sound) {
    return sound_test::EnergyShare(sound.samples, kit::kSampleRate, 1500, 4000);
  };
  EXPECT_GT(rattle(kit::EngineLayer(recipe)), 3 * rattle(kit::EngineLayer(quiet)));
}

TEST(FitCarSounds, LayersCrossfadeAtSteadyLoudnessAndTheirNotesFollowTheRevs) {
  for (EngineSound kind : kKinds) {
    SCOPED_TRACE(static_cast<int>(kind));
    const EngineVoice& voice = VoiceOf(kind);
    SoundController sounds;
    // Idle and top revs are moved inside the voice's own range, so the test fails if the layers
    // are fitted to the voice and not to this car.
    const CarSoundSetUp setUp{.engine = kind, .idleRpm = voice.idleRpm * 1.1f, .maxRpm = voice.maxRpm * 0.95f};
    FitCarSounds(sounds, setUp);
    ASSERT_EQ(sounds.harmonics.size(), 4u);
    EXPECT_EQ(sounds.engineStartSoundRPM, 0);
    for (float rpm = setUp.idleRpm; rpm <= setUp.maxRpm; rpm += 37) {
      float power = 0;
      for (const EngineAudioHarmonic& layer : sounds.harmonics) {
        const float window = HarmonicWindow(rpm, layer.minRPM, layer.maxRPM, layer.maxRPM - layer.minRPM);
        // Squares are summed because power, not amplitude, must stay level through a crossfade:
        // two layers at 0.707 each give 0.5 + 0.5 = 1.
        power += window * window;
        // Pitch: the revs over the revs the layer was made at, so every layer plays the engine's note.
        const float factor = rpm / setUp.maxRpm;
        // The index comes from the element's address, which needs the loop to bind by reference
        // and the harmonics to stand in the same order as onThrottle.
        const auto i = static_cast<std::size_t>(&layer - sounds.harmonics.data());
        // With a top of 6000 rpm and a layer made at 3000, the pitch must be 2. At 4500 rpm the
        // factor is 0.75, giving 1.5, which is 4500 / 3000.
        EXPECT_NEAR(layer.pitch * factor, rpm / CarSounds(kind).onThrottle[i].rpm, 1e-3f);
      }
      EXPECT_NEAR(power, 1.0f, 0.01f) << rpm;
    }
    // At the ends: idle sounds the idle layer alone, the top speed the top layer alone.
    EXPECT_NEAR(HarmonicWindow(setUp.idleRpm, sounds.harmonics[0].minRPM, sounds.harmonics[0].maxRPM,
                               sounds.harmonics[0].maxRPM - sounds.harmonics[0].minRPM),
                1.0f, 1e-3f);
    EXPECT_NEAR(HarmonicWindow(setUp.idleRpm, sounds.harmonics[1].minRPM, sounds.harmonics[1].maxRPM,
                               sounds.harmonics[1].maxRPM - sounds.harmonics[1].minRPM),
                0.0f, 1e-3f);
    EXPECT_NEAR(sounds.engineNoThrottlePitchFactor / setUp.maxRpm * CarSounds(kind).overrun.rpm, 1.0f, 1e-4f);
    EXPECT_NEAR(sounds.engineHiRPMPitch / setUp.maxRpm * CarSounds(kind).highRpm.rpm, 1.0f, 1e-4f);
  }
}

TEST(FitCarSounds, ACarTemplateGetsItsMixerAndTheEnginesPlace) {
  platform::World world;
  GameScope scope{world};
  platform::Object& car = world.CreateObject("car");
  SoundController& sounds = FitCarSounds(car, {.engine = EngineSound::kV8, .idleRpm = 700, .maxRpm = 5800});
  EXPECT_EQ(car.GetComponent<SoundController>(), &sounds);
  ASSERT_TRUE(sounds.enginePosition);
  EXPECT_EQ(sounds.enginePosition->transform().parent(), &car.transform());
  // The set-up above leaves engineAt out, so the place must be the default one.
  EXPECT_EQ(sounds.enginePosition->transform().localPosition(), CarSoundSetUp{}.engineAt);
  EXPECT_EQ(sounds.engineNoThrottle, CarSounds(EngineSound::kV8).overrun.clip);
  // Fitting again keeps the one mixer and the one place.
  EXPECT_EQ(&FitCarSounds(car, {.engine = EngineSound::kV8}), &sounds);
  // A second fitting that made its own engine place would show up here as two children.
  EXPECT_EQ(car.transform().childCount(), 1);
}

}  // namespace
}  // namespace talvyn::content
