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
