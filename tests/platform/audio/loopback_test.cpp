// What comes out of the mixer: placement, pitch, volume and the voice limit, heard through the loopback device.

#include "audio_fixture.h"

namespace {

using audio_test::Heard;
using audio_test::LoopbackWorld;
using audio_test::Tone;

TEST_F(LoopbackWorld, ASoundIsHeardOnTheSideItIsOn) {
  struct Case {
    glm::vec3 at;
    bool left_louder;
  };
  for (const Case& c : {Case{{-5, 0, 0}, true}, Case{{5, 0, 0}, false}}) {
    platform::AudioSource& source = SourceAt(c.at, Tone(440, 1));
    source.Play();
    const Heard heard = Listen(0.1f);
    const double left = Heard::Rms(heard.left), right = Heard::Rms(heard.right);
    EXPECT_GT(std::max(left, right), 0.05) << c.at.x;
    if (c.left_louder) {
      EXPECT_GT(left, 3 * right) << c.at.x;
    } else {
      EXPECT_GT(right, 3 * left) << c.at.x;
    }
    world.DestroyImmediate(source.object());
  }
}

TEST_F(LoopbackWorld, TheListenerTurningSwapsTheSides) {
  SourceAt({-5, 0, 0}, Tone(440, 1)).Play();
  world.Find("ears")->transform().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
  const Heard heard = Listen(0.1f);
  EXPECT_GT(Heard::Rms(heard.right), 3 * Heard::Rms(heard.left));
}

TEST_F(LoopbackWorld, PitchTwoDoublesTheFrequency) {
  platform::AudioSource& source = SourceAt({0, 0, 1}, Tone(440, 1));
  source.Play();
  EXPECT_NEAR(Heard::Frequency(Listen(0.2f).left), 440, 15);
  source.pitch = 2;
  EXPECT_NEAR(Heard::Frequency(Listen(0.2f).left), 880, 20);
}

TEST_F(LoopbackWorld, TheMasterVolumeAndDistanceScaleWhatIsHeard) {
  platform::AudioSource& source = SourceAt({0, 0, 5}, Tone(440, 1));
  source.Play();
  const double full = Heard::Rms(Listen(0.1f).left);
  world.audio().SetVolume(0.5f);
  EXPECT_NEAR(Heard::Rms(Listen(0.1f).left) / full, 0.5, 0.05);

  world.audio().SetVolume(1);
  source.object().transform().SetPosition({0, 0, 20});  // twice the minimum distance
  EXPECT_NEAR(Heard::Rms(Listen(0.1f).left) / full, 0.5, 0.05);

  world.audio().SetVolume(0);
  EXPECT_LT(Heard::Rms(Listen(0.1f).left), 1e-4);
  EXPECT_EQ(world.audio().voicesInUse(), 0);
}

TEST_F(LoopbackWorld, OnlyTheLoudestSourcesHoldVoices) {
  // Sixteen voices; twenty sounds, four of them far off, and a silent loop of the kind a car keeps ready.
  std::vector<platform::AudioSource*> near, far;
  for (int i = 0; i < 16; ++i) near.push_back(&SourceAt({0, 0, 1}, Tone(440, 1)));
  for (int i = 0; i < 4; ++i) far.push_back(&SourceAt({0, 0, 100}, Tone(440, 1)));
  platform::AudioSource& idle = SourceAt({0, 0, 1}, Tone(440, 1));
  idle.volume = 0;
  for (auto* source : near) source->Play();
  for (auto* source : far) source->Play();
  idle.Play();
  world.RunFrame(audio_test::kFrame);
  EXPECT_EQ(world.audio().voicesInUse(), 16);

  // Once near ones stop, the far ones are heard, and all still count as playing.
  for (int i = 0; i < 4; ++i) near[static_cast<std::size_t>(i)]->Stop();
  world.RunFrame(audio_test::kFrame);
  EXPECT_EQ(world.audio().voicesInUse(), 16);
  for (auto* source : far) EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(idle.isPlaying());
  EXPECT_GT(Heard::Rms(Listen(0.05f).left), 0.05);
}

}  // namespace

// The largest step between two neighbouring samples: a sound cut off mid-wave shows as one big step.
double LargestStep(const std::vector<float>& channel) {
  double largest = 0;
  for (std::size_t i = 1; i < channel.size(); ++i) {
    largest = std::max(largest, std::abs(static_cast<double>(channel[i]) - channel[i - 1]));
  }
  return largest;
}

TEST_F(LoopbackWorld, AStoppedSoundFadesOutWithoutAClick) {
  platform::AudioSource& source = SourceAt({0, 0, 1}, Tone(440, 1));
  source.Play();
  const Heard before = Listen(0.1f);
  source.Stop();
  world.RunFrame(audio_test::kFrame);
  EXPECT_EQ(world.audio().voicesInUse(), 0);
  // The card's output from the last sample heard before the stop on, with nothing skipped.
  std::vector<float> stereo(2 * audio_test::kRate / 10);
  world.audio().Render(stereo);
  std::vector<float> after{before.left.back()};
  for (std::size_t i = 0; i < stereo.size(); i += 2) after.push_back(stereo[i]);
  EXPECT_LT(LargestStep(after), 1.5 * LargestStep(before.left));
  const std::vector<float> end(after.end() - audio_test::kRate / 20, after.end());
  EXPECT_LT(Heard::Rms(end), 1e-4);
  // The faded voices come back: a run of stops and starts never runs out of quiet ones.
  for (int i = 0; i < 20; ++i) {
    source.Play();
    world.RunFrame(audio_test::kFrame);
    source.Stop();
    world.RunFrame(audio_test::kFrame);
  }
  source.Play();
  EXPECT_GT(Heard::Rms(Listen(0.05f).left), 0.1);
}
