// A source's life without a sound card: the same playing, ending and looping, unheard.

#include "platform/audio/audio_source.h"

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/audio/spatial.h"
#include "platform/scene/world.h"

namespace {

using platform::AudioClip;
using platform::AudioSource;

constexpr float kFrame = 0.1f;  // s

// At 1000 samples a second, 0.5 s gives 500 samples, and lengths in whole milliseconds such as
// 0.15 s can be told apart although a frame is 0.1 s.
std::shared_ptr<const AudioClip> Silence(float seconds) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * 1000), 0.0f);
  return AudioClip::FromSamples("half a second", samples, 1000);
}

struct SilentWorld : ::testing::Test {
  platform::World world;
  AudioSource& source = world.CreateObject("engine").AddComponent<AudioSource>();
  void SetUp() override { source.clip = Silence(0.5f); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
  }
};

TEST_F(SilentWorld, AClipPlaysForItsLengthOverThePitch) {
  ASSERT_FALSE(world.audio().hasDevice());
  source.volume = 0;  // unheard sounds run on all the same
  source.Play();
  // The frame that starts a sound does not advance it: five frames play 0.4 s of the 0.5 s clip,
  // and the sixth reaches its end.
  Frames(5);
  EXPECT_TRUE(source.isPlaying());
  Frames(1);
  EXPECT_FALSE(source.isPlaying());

  source.pitch = 2;
  source.Play();
  // At pitch 2 the clip lasts 0.25 s. Three frames bring it to 2 * 0.2 = 0.4 s, the fourth to 0.6
  // s, past the end.
  Frames(3);
  EXPECT_TRUE(source.isPlaying());
  Frames(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(SilentWorld, ALoopGoesRoundUntilStopped) {
  source.loop = true;
  source.Play();
  Frames(12);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.1, 1e-6);  // 1.1 s into a 0.5 s loop
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(SilentWorld, PauseHoldsThePlaceAndAChangedClipStops) {
  source.loop = true;
  source.Play();
  Frames(3);
  source.Pause();
  Frames(3);
  EXPECT_FALSE(source.isPlaying());
  source.UnPause();
  // Three frames before the pause make 0.2 s; the three paused ones add nothing.
  EXPECT_NEAR(source.time(), 0.2, 1e-6);

  // The source is still looping, so it cannot stop by running out; only the change of clip ends
  // it.
  source.clip = Silence(1);  // the rolling noise switching surface
  Frames(1);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(SilentWorld, OneShotsOverlapAndEndByThemselves) {
  source.PlayOneShot(Silence(0.15f));
  source.PlayOneShot(Silence(0.35f), 0.5f);
  EXPECT_FALSE(source.isPlaying());  // the clip itself is not playing
  // Between 0.2 and 0.3 s have passed, whether or not the starting frame counts: beyond the 0.15 s
  // sound, short of the 0.35 s one.
  Frames(3);
  EXPECT_EQ(source.oneShotsPlaying(), 1);
  Frames(2);
  EXPECT_EQ(source.oneShotsPlaying(), 0);

  source.PlayOneShot(Silence(0.15f));
  source.Pause();
  // Long enough to finish a 0.15 s sound if the pause did not hold it.
  Frames(3);
  EXPECT_EQ(source.oneShotsPlaying(), 1);  // held with the source
  source.UnPause();
  Frames(3);
  EXPECT_EQ(source.oneShotsPlaying(), 0);

  source.PlayOneShot(Silence(1));
  // The count is read without running a frame, so the one-shots must end within this call.
  source.object().SetActive(false);  // disabling ends everything
  EXPECT_EQ(source.oneShotsPlaying(), 0);
}

TEST(Spatial, DistanceGainByRolloff) {
  using platform::Rolloff;
  struct Case {
    float distance;
    Rolloff rolloff;
    float blend;
    float gain;
  };
  for (const Case& c : {
           // With distances 2 to 30, logarithmic gain is 2 / distance, so 4 gives 0.5, but it is
           // full nearer than 2 and zero beyond 30. Linear at 16 gives (30 - 16) / (30 - 2) = 0.5.
           // The blend mixes that with full gain: half of 1 and half of 0.5 make 0.75.
           Case{1, Rolloff::kLogarithmic, 1, 1},
           Case{4, Rolloff::kLogarithmic, 1, 0.5f},
           Case{31, Rolloff::kLogarithmic, 1, 0},
           Case{16, Rolloff::kLinear, 1, 0.5f},
           Case{31, Rolloff::kLinear, 0, 1},
           Case{4, Rolloff::kLogarithmic, 0.5f, 0.75f},
       }) {
    const platform::Spatial spatial{.blend = c.blend, .minDistance = 2, .maxDistance = 30, .rolloff = c.rolloff};
    EXPECT_FLOAT_EQ(platform::DistanceGain(c.distance, spatial), c.gain) << c.distance;
  }
}

TEST(Spatial, ASoundThatIsNotPlacedComesFromAhead) {
  EXPECT_EQ(platform::PanDirection({-3, 0, 0}, 1), glm::vec3(-1, 0, 0));
  EXPECT_EQ(platform::PanDirection({-3, 0, 0}, 0), glm::vec3(0, 0, 1));
  // A sound exactly at the listener has no direction to normalise, so it too falls back to
  // straight ahead.
  EXPECT_EQ(platform::PanDirection({0, 0, 0}, 1), glm::vec3(0, 0, 1));
}

}  // namespace

namespace {

TEST(SoundCard, WithOrWithoutOneTheGameRunsTheSame) {
  platform::World world;
  const bool opened = world.audio().OpenDevice();  // on a machine without a sound card: false, and silence
  EXPECT_EQ(world.audio().hasDevice(), opened);
  auto& source = world.CreateObject("horn").AddComponent<AudioSource>();
  source.clip = Silence(0.5f);
  source.Play();
  world.RunFrame(kFrame);
  // The samples are all zero but the volume is not turned down, so the source still claims a voice
  // when there is a device.
  EXPECT_EQ(world.audio().voicesInUse(), opened ? 1 : 0);
  // Six frames in all, the same count that ends this clip without a device.
  for (int i = 0; i < 5; ++i) world.RunFrame(kFrame);
  EXPECT_FALSE(source.isPlaying());
}

}  // namespace
