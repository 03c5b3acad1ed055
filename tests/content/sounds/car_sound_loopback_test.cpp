// A car's engine as a player hears it: a test car with its fitted sound mixer, recorded through the loopback
// device behind the car. The note must follow the revs, and the mix must neither click nor clip.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/sounds/car_sounds.h"
#include "content/sounds/engine_voices.h"
#include "core/game/game_scope.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_listener.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "spectrum.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/sound/sound_controller.h"

namespace talvyn::content {
namespace {

constexpr int kRate = 48000;            // frames per second
constexpr float kFrame = 1.0f / 60.0f;  // s
constexpr int kFrameSamples = kRate / 60;

// How many times a turn of the crank the engine's note sounds: a four-stroke fires cylinders / 2 times, a V8's
// two banks lope at half its firing, an electric motor whines at its poles.
float FiringsPerTurn(EngineSound kind) {
  switch (kind) {
    case EngineSound::kInlineSix:
    case EngineSound::kDieselLorry:
      return 3;
    case EngineSound::kElectric:
      return 8;
    default:
      return 2;
  }
}

// A car whose engine the test holds at chosen revs and throttle, heard from a chase camera's place.
class ListenedCar : public ::testing::TestWithParam<EngineSound> {
 protected:
  void SetUp() override {
    if (!world.audio().OpenLoopback(kRate, 64)) GTEST_SKIP() << "the sound library cannot mix into memory";
    platform::Object& ears = world.CreateObject("ears");
    ears.transform().SetPosition({0, 1.5f, -5});
    ears.AddComponent<platform::AudioListener>();
    const EngineVoice& voice = VoiceOf(GetParam());
    world.resources().AddTemplate("Cars/Listened", [&](platform::Object& root) {
      auto& engine = root.AddComponent<Drivetrain>();
      engine.minRPM = voice.idleRpm;
      engine.maxRPM = voice.maxRpm;
      // Turbocharged, but for the motor: the whistle and the blow-off join the mix.
      FitCarSounds(root, {.engine = GetParam(),
                          .idleRpm = voice.idleRpm,
                          .maxRpm = voice.maxRpm,
                          .turbo = GetParam() != EngineSound::kElectric});
    });
    car = world.Instantiate("Cars/Listened");
    engine = car->GetComponent<Drivetrain>();
    engine->SetEnabled(false);  // held by the test
  }

  // Runs `seconds` of frames at the engine's present state and returns what was heard, left channel.
  std::vector<float> Listen(float seconds) {
    std::vector<float> left;
    std::vector<float> stereo(2 * kFrameSamples);
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
      world.RunFrame(kFrame);
      world.audio().Render(stereo);
      for (int i = 0; i < kFrameSamples; ++i) left.push_back(stereo[2 * static_cast<std::size_t>(i)]);
    }
    return left;
  }

  platform::World world;
  GameScope scope{world};
  platform::Object* car = nullptr;
  Drivetrain* engine = nullptr;
};

TEST_P(ListenedCar, TheNoteFollowsTheRevs) {
  const EngineVoice& voice = VoiceOf(GetParam());
  engine->throttle = 1;
  std::vector<float> rpms, notes;
  for (const float share : {0.2f, 0.45f, 0.75f}) {
    const float rpm = voice.idleRpm + share * (voice.maxRpm - voice.idleRpm);
    engine->rpm = rpm;
    Listen(0.2f);  // the layers settle at the new revs
    const std::vector<float> heard = Listen(0.75f);
    rpms.push_back(rpm);
    // The strongest component near the engine's first order: a harmonic of it may outshine it at some revs.
    const float order = rpm / 60 * FiringsPerTurn(GetParam());
    notes.push_back(sound_test::DominantFrequency(heard, kRate, 0.7f * order, 1.4f * order));
  }
  for (std::size_t i = 0; i < rpms.size(); ++i) {
    EXPECT_NEAR(notes[i], rpms[i] / 60 * FiringsPerTurn(GetParam()), 0.03f * notes[i]) << rpms[i];
  }
  for (std::size_t i = 1; i < rpms.size(); ++i) {
    EXPECT_GT(notes[i], notes[i - 1]) << rpms[i];
    // In proportion to the revs, within what the layers' crossfade and the spectrum's bins allow.
    EXPECT_NEAR(notes[i] / notes[0], rpms[i] / rpms[0], 0.06f * rpms[i] / rpms[0]) << rpms[i];
  }
}

TEST_P(ListenedCar, ARevvingEngineNeitherClicksNorClips) {
  const EngineVoice& voice = VoiceOf(GetParam());
  engine->rpm = voice.idleRpm;
  Listen(0.3f);
  std::vector<float> heard;
  // Up the rev range on the throttle with the boost building and a gear change on the way, then a lift-off
  // at the top with the blow-off valve's hiss.
  const int frames = 240;
  for (int frame = 0; frame < frames; ++frame) {
    const float t = static_cast<float>(frame) / frames;
    const float rise = t < 0.7f ? t / 0.7f : (1 - t) / 0.3f;
    engine->rpm = voice.idleRpm + rise * (voice.maxRpm - voice.idleRpm);
    engine->throttle = t < 0.7f ? 1.0f : 0.0f;
    engine->actual_boost = rise;  // bar
    if (frame == frames / 3) engine->shiftTriggered = true;
    if (frame == frames * 7 / 10) engine->blowOffPlay = true;
    const std::vector<float> part = Listen(kFrame);
    heard.insert(heard.end(), part.begin(), part.end());
  }
  float peak = 0, jump = 0, worstAgainstNeighbours = 0;
  std::vector<float> steps(heard.size(), 0);
  for (std::size_t i = 1; i < heard.size(); ++i) {
    peak = std::max(peak, std::abs(heard[i]));
    steps[i] = std::abs(heard[i] - heard[i - 1]);
    jump = std::max(jump, steps[i]);
  }
  // A click is a step that towers over the steps around it; a rattle's or a tick's own steps come in a crowd.
  // Noise alone reaches about 5 times its neighbours now and then; a voice cut off mid-sound reached 23.
  constexpr std::size_t kAround = 48;  // frames, 1 ms each side
  for (std::size_t i = kAround + 1; i + kAround < heard.size(); ++i) {
    double around = 0;
    for (std::size_t j = i - kAround; j <= i + kAround; ++j) around += j == i ? 0.0 : steps[j] * steps[j];
    const float typical = static_cast<float>(std::sqrt(around / (2 * kAround)));
    if (steps[i] > 0.01f) worstAgainstNeighbours = std::max(worstAgainstNeighbours, steps[i] / typical);
  }
  EXPECT_FALSE(engine->shiftTriggered) << "the gear change was played";
  EXPECT_TRUE(engine->boffsoundPlayed) << "the blow-off was played";
  EXPECT_GT(peak, 0.05f) << "the engine is heard";
  EXPECT_LT(peak, 0.95f) << "below full scale";
  EXPECT_LT(worstAgainstNeighbours, 8.0f) << "no click";
  EXPECT_LT(jump, 0.2f) << "no click";
}

TEST_P(ListenedCar, AStoppedEngineIsSilent) {
  engine->rpm = 0;
  Listen(0.2f);
  float peak = 0;
  for (float s : Listen(0.3f)) peak = std::max(peak, std::abs(s));
  EXPECT_LT(peak, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(EveryEngineKind, ListenedCar,
                         ::testing::Values(EngineSound::kInlineFour, EngineSound::kInlineSix, EngineSound::kV8,
                                           EngineSound::kDieselLorry, EngineSound::kElectric));

}  // namespace
}  // namespace talvyn::content
