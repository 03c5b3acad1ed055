/*
 * Tests the building blocks of sound, from oscillators, filters and envelopes to mixing and WAV
 * output. Tone() supplies the test signals, and Strength, Rms and JoinJumpRatio turn the processed
 * samples into numbers with known answers. The envelope and file tests use hand-computed values
 * instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "content/kit/sound/envelope.h"
#include "content/kit/sound/filters.h"
#include "content/kit/sound/mixing.h"
#include "content/kit/sound/oscillator.h"
#include "content/kit/sound/signal_checks.h"
#include "content/kit/sound/wav_file.h"
#include "support/logged_errors.h"
#include "support/temp_folder.h"

namespace talvyn::kit {
namespace {

// Calls the oscillator once per sample of a silent buffer, so phase carries on from one sample to
// the next.
Sound Tone(Wave wave, float hz, float seconds = 1.0f) {
  Oscillator oscillator(wave, kSampleRate);
  Sound sound = Silence(seconds);
  for (float& s : sound.samples) s = oscillator.Next(hz);
  return sound;
}

TEST(Oscillator, EachWaveRepeatsAtItsFrequencyWithinFullScale) {
  const float pi = 3.14159265f;
  // The strength of each wave's fundamental, from its Fourier series.
  for (const auto& [wave, fundamental] :
       {std::pair{Wave::kSine, 1.0f}, std::pair{Wave::kSaw, 2 / pi}, std::pair{Wave::kSquare, 4 / pi},
        std::pair{Wave::kTriangle, 8 / (pi * pi)}}) {
    SCOPED_TRACE(static_cast<int>(wave));
    const Sound sound = Tone(wave, 441.0f);
    int crossings = 0;
    // Zero counts as positive, so a sample that lands exactly on zero cannot add a second
    // crossing. A wave crosses twice a cycle, which gives 882 in one second.
    for (int f = 1; f < sound.Frames(); ++f) crossings += (sound.At(f - 1) < 0) != (sound.At(f) < 0) ? 1 : 0;
    EXPECT_NEAR(crossings, 2 * 441, 2);
    EXPECT_LE(Peak(sound), 1.0f + 1e-5f);
    EXPECT_GT(Peak(sound), 0.95f);
    EXPECT_NEAR(testing::Strength(sound, 441.0f), fundamental, 0.02f);
  }
  const Sound noise = Tone(Wave::kNoise, 0.0f);
  EXPECT_NEAR(testing::Rms(noise.samples), 1.0f / std::sqrt(3.0f), 0.01f);  // white and uniform in -1..1
  EXPECT_LT(testing::Strength(noise, 441.0f), 0.02f);
}

TEST(Filters, PassTheirBandAndSoftenTheRest) {
  struct Case {
    const char* name;
    std::function<float(float)> filter;
    float passed_hz, stopped_hz;
  };
  LowPass low(500.0f, kSampleRate);
  HighPass high(1000.0f, kSampleRate);
  // Filters carry state between samples, so the two band pass cases each get their own. The
  // lambdas capture by reference, and copying one into a std::function still drives the same
  // filter.
  BandPass band(1000.0f, 4.0f, kSampleRate), band_low(1000.0f, 4.0f, kSampleRate);
  const Case cases[] = {
      {"low pass", [&](float x) { return low.Process(x); }, 60.0f, 8000.0f},
      {"high pass", [&](float x) { return high.Process(x); }, 10000.0f, 120.0f},
      {"band pass, above", [&](float x) { return band.Process(x); }, 1000.0f, 4000.0f},
      {"band pass, below", [&](float x) { return band_low.Process(x); }, 1000.0f, 250.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [hz, passes] : {std::pair{c.passed_hz, true}, std::pair{c.stopped_hz, false}}) {
      Sound sound = Tone(Wave::kSine, hz, 0.5f);
      for (float& s : sound.samples) s = c.filter(s);
      // The tone going in has an amplitude of 1, so the strength coming out is the gain itself.
      const float gain = testing::Strength(sound, hz);
      if (passes) {
        EXPECT_GT(gain, 0.9f) << hz << " Hz";
      } else {
        EXPECT_LT(gain, 0.2f) << hz << " Hz";
      }
    }
  }
}

TEST(Envelope, RisesFallsHoldsAndReleasesFromWhereItStood) {
  const Envelope e{.attack = 0.1f, .decay = 0.2f, .sustain = 0.5f, .release = 0.4f};
  // The first argument is the time and the second is when the note is let go. Here 0.05 is half of
  // the attack, and 0.2 below is halfway down the decay from 1 to 0.5. At 1.2 the release is 0.2
  // into its 0.4, so half of 0.5 is left.
  EXPECT_FLOAT_EQ(e.Level(0.05f, 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(e.Level(0.2f, 1.0f), 0.75f);
  EXPECT_FLOAT_EQ(e.Level(0.8f, 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(e.Level(1.2f, 1.0f), 0.25f);
  EXPECT_FLOAT_EQ(e.Level(1.5f, 1.0f), 0.0f);
  // Let go during the attack: the release starts from the level reached, not from the sustain.
  EXPECT_FLOAT_EQ(e.Level(0.25f, 0.05f), 0.25f);
}

TEST(Mixing, MakeLoopJoinsASoundThatDoesNotRepeatEvenly) {
  Sound sound = Tone(Wave::kSine, 437.3f, 1.0f);  // ends part way through a cycle
  ASSERT_GT(testing::JoinJumpRatio(sound), 10.0f) << "the fixture should click before it is looped";
  // MakeLoop shortens the sound in place by the length of the fade, so the old length has to be
  // read first.
  const int frames = sound.Frames();
  MakeLoop(sound, 0.05f, Crossfade::kLinear);
  EXPECT_EQ(sound.Frames(), frames - static_cast<int>(std::lround(0.05f * kSampleRate)));
  EXPECT_LT(testing::JoinJumpRatio(sound), 1.5f);
}

TEST(Mixing, PanKeepsLoudnessAndNormaliseStaysBelowFullScale) {
  Sound loud = Tone(Wave::kSquare, 200.0f);
  for (float& s : loud.samples) s *= 3.0f;
  Normalise(loud);
  EXPECT_NEAR(Peak(loud), kSafePeak, 1e-6f);
  const Sound right = Panned(loud, 1.0f), centre = Panned(loud, 0.0f);
  EXPECT_NEAR(right.At(100, 0), 0.0f, 1e-6f);
  EXPECT_NEAR(right.At(100, 1), loud.At(100), 1e-6f);
  // Equal loudness means that the squares of the two sides add up to the square of the original,
  // so each side of a centred sound is about 0.707 of it.
  EXPECT_NEAR(centre.At(100, 0) * centre.At(100, 0) + centre.At(100, 1) * centre.At(100, 1),
              loud.At(100) * loud.At(100), 1e-5f);
}

TEST(SaveWav, WritesSixteenBitFramesAfterAPlainHeader) {
  test_support::TempFolder folder;
  const Sound stereo{8000, 2, {0.5f, -1.0f, 2.0f, 0.0f}};  // 2.0 is clamped to full scale
  const auto path = folder.path() / "s.wav";
  ASSERT_TRUE(SaveWav(stereo, path.string()));
  const std::string bytes = test_support::ReadText(path);
  // Four samples of two bytes follow the 44-byte header.
  ASSERT_EQ(bytes.size(), 44u + 8u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  const auto u16 = [&](std::size_t at) {
    // Without the cast to unsigned, a byte of 0x80 or more could extend its sign over the high
    // byte. The low byte comes first in the file.
    return static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8;
  };
  EXPECT_EQ(u16(22), 2);                                  // channels
  EXPECT_EQ(u16(24) | u16(26) << 16, 8000);               // frames a second
  // Full scale is 32767 on both sides: 0.5 * 32767 = 16383.5 rounds up to 16384, and -1 gives
  // -32767, not -32768.
  EXPECT_EQ(static_cast<std::int16_t>(u16(44)), 16384);   // 0.5, left
  EXPECT_EQ(static_cast<std::int16_t>(u16(46)), -32767);  // -1, right
  EXPECT_EQ(static_cast<std::int16_t>(u16(48)), 32767);

  EXPECT_FALSE(SaveWav(stereo, (folder.path() / "missing" / "s.wav").string()));
  EXPECT_EQ(test_support::CurrentErrors().Take().size(), 1u);
}

}  // namespace
}  // namespace talvyn::kit
