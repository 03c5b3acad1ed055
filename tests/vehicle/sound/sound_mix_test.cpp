// The mixer's formulas at the points where a slip would show: the layer windows' ends, the engine above its
// top speed, another player's copy, the gearbox in neutral and reverse.

#include "vehicle/sound/sound_mix.h"

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "vehicle/sound/engine_audio_harmonic.h"
#include "vehicle/sound/sound_controller.h"

namespace {

using talvyn::EngineAudioHarmonic;
using Condition = EngineAudioHarmonic::EngineHarmonicPlayCondition;

// The peak is passed apart from the two ends, so the window is two ramps meeting at 2000. Both
// ends belong to the silent part: 1000 and 3000 give 0 just as 999 and 3500 do.
TEST(HarmonicLayer, IsSilentAtAndOutsideItsWindowAndFullInItsMiddle) {
  struct Case {
    float rpm, volume;
  };
  for (const Case& c : {Case{999, 0}, Case{1000, 0}, Case{2000, 1}, Case{3000, 0}, Case{3500, 0}}) {
    EXPECT_NEAR(talvyn::HarmonicWindow(c.rpm, 1000, 3000, 2000), c.volume, 1e-3f) << c.rpm;
  }
  // Halfway up the rising ramp the volume is √0.5 ≈ 0.707 and not 0.5, so replacing the curve with
  // a straight line would pass the table above and fail here.
  EXPECT_NEAR(talvyn::HarmonicWindow(1500, 1000, 3000, 2000), std::sqrt(0.5f), 1e-3f);
}

TEST(HarmonicLayer, GatesOnItsConditionAndKeepsItsGateForAnUnknownOne) {
  struct Case {
    Condition condition;
    bool accel, limiter;
    float gate;
  };
  // The last two rows differ only in the limiter flag, which shows that the pedal alone does not
  // open a limiter layer.
  const Case cases[] = {
      {Condition::ehpsAccelPressed, true, false, 1},   {Condition::ehpsAccelPressed, false, true, 0},
      {Condition::ehpsAccelReleased, false, false, 1}, {Condition::ehpsAccelReleased, true, false, 0},
      {Condition::ehpsEnyway, false, false, 1},        {Condition::ehpsLimiter, true, true, 1},
      {Condition::ehpsLimiter, true, false, 0},
  };
  for (const Case& c : cases) {
    // The result is an optional compared with a plain number, so an empty one fails here as surely
    // as a wrong gate does.
    EXPECT_EQ(talvyn::HarmonicGate(c.condition, c.accel, c.limiter), c.gate) << static_cast<int>(c.condition);
  }
  // 7 matches none of the conditions in the table. The empty result differs from a gate of 0: it
  // lets a caller leave the gate as it was, where 0 would mute the layer.
  EXPECT_FALSE(talvyn::HarmonicGate(static_cast<Condition>(7), true, true).has_value());
}

TEST(EngineMix, AboveTheTopSpeedPitchesRiseAndClampedVolumesStayAtMostOne) {
  talvyn::SoundController tuning;
  tuning.engineThrottleVolume = 0.9f;
  tuning.engineNoThrottleVolume = 0.9f;
  tuning.engineHiRPMSoundStartRPM = 3000;
  const float top = 6000;
  const talvyn::EngineMix atTop = talvyn::MixSimulatedEngine(tuning, top, 1, 0, top, 0);
  const talvyn::EngineMix above = talvyn::MixSimulatedEngine(tuning, 1.5f * top, 1, 0, top, 0);
  // At 1.5 times the top speed the simulated engine's factor is 1.5, not held at 1. The throttle
  // layer therefore reaches 1.5 + 0.5 = 2.0, while the overrun and high layers play at the bare
  // factor.
  EXPECT_FLOAT_EQ(atTop.throttle.pitch, 1.5f);  // factor 1, plus the throttle layer's half
  EXPECT_FLOAT_EQ(above.throttle.pitch, 2.0f);
  EXPECT_FLOAT_EQ(above.overrun.pitch, 1.5f);
  EXPECT_FLOAT_EQ(above.highRpm.pitch, 1.5f);
  EXPECT_LE(above.throttle.volume, 1.0f);
  EXPECT_FLOAT_EQ(above.highRpm.volume, 1.0f);
  // Off the throttle the overrun layer takes over.
  const talvyn::EngineMix coasting = talvyn::MixSimulatedEngine(tuning, 3000, 0, 0, top, 0);
  // 3000 of 6000 rpm gives a factor of 0.5, so the overrun layer plays at 0.5 × 0.9 = 0.45. The
  // throttle layer does not fall silent with the pedal up: a fifth of its share stays, 0.09.
  EXPECT_FLOAT_EQ(coasting.overrun.volume, 0.45f);
  EXPECT_FLOAT_EQ(coasting.throttle.volume, 0.5f * 0.9f * 0.2f);
}

TEST(EngineMix, ACopyWithItsThrottleFlagSetPlaysTheThrottleLayerFull) {
  // Three tunings show that the tuned volume drops out while the flag is set and counts again once
  // it is cleared: 0.35 gives 1 pressed, but 0.2 × 0.35 × 0.5 = 0.035 released.
  for (const float volume : {0.1f, 0.35f, 1.0f}) {
    talvyn::SoundController tuning;
    tuning.engineThrottleVolume = volume;
    const talvyn::EngineMix pressed = talvyn::MixCopyEngine(tuning, 3000, true, 0, 6000, 0);
    EXPECT_FLOAT_EQ(pressed.throttle.volume, 1.0f) << volume;
    EXPECT_FLOAT_EQ(pressed.overrun.volume, 0.0f) << volume;
    const talvyn::EngineMix released = talvyn::MixCopyEngine(tuning, 3000, false, 0, 6000, 0);
    EXPECT_FLOAT_EQ(released.throttle.volume, 0.2f * volume * 0.5f) << volume;
  }
  // A copy's factor stops at 1, and its throttle layer has no half added.
  talvyn::SoundController tuning;
  // 9000 of 6000 rpm would be a factor of 1.5. The copy holds it at 1, where the simulated engine
  // lets its pitches go on rising.
  const talvyn::EngineMix over = talvyn::MixCopyEngine(tuning, 9000, true, 0, 6000, 0);
  EXPECT_FLOAT_EQ(over.throttle.pitch, 1.0f);
  EXPECT_FLOAT_EQ(over.turbo.pitch, 1.0f);
}

TEST(EngineMix, TheHighLayerCanHideTheThrottleLayerAndTheTurboFollowsTheLastStep) {
  talvyn::SoundController tuning;
  tuning.engineThrottleVolume = 1;
  tuning.engineHiRPMvolume = 0.5f;
  tuning.engineHiRPMSoundStartRPM = 2000;
  tuning.HideEngineSoundOnHigh = true;
  tuning.hasTurbo = true;
  tuning.turbo_k = 0.8f;
  const talvyn::EngineMix mix = talvyn::MixSimulatedEngine(tuning, 6000, 0.5f, 0.5f, 6000, 0.4f);
  EXPECT_FLOAT_EQ(mix.highRpm.volume, 0.5f);
  // With the hide flag set, the high layer's volume is taken off the throttle layer's: 0.7 less
  // 0.5 leaves 0.2.
  EXPECT_FLOAT_EQ(mix.throttle.volume, 0.7f - 0.5f);
  // The volume is a sum of two parts, 0.16 from the last argument and 0.2 from the throttle side,
  // 0.36 in all. The pitch below starts from 0.5 and adds 0.25.
  EXPECT_FLOAT_EQ(mix.turbo.volume, 0.4f * 0.5f * 0.8f + 0.8f * 0.5f * 0.5f);
  EXPECT_FLOAT_EQ(mix.turbo.pitch, 1 * 0.5f * 0.5f + 0.5f);
  EXPECT_FLOAT_EQ(mix.throttleBody.volume, 0.0f);  // no throttle body fitted
  // Below the high layer's start its volume is held at 0, not negative.
  EXPECT_FLOAT_EQ(talvyn::MixSimulatedEngine(tuning, 1000, 1, 0, 6000, 0).highRpm.volume, 0.0f);
}

TEST(GearboxWhine, SilentInNeutralOrDeclutchedLouderInTheTopGearAndInReverse) {
  talvyn::SoundController tuning;
  tuning.transmissionVolume = 0.4f;
  tuning.transmissionVolumeReverse = 0.8f;
  // The ratio equals that of the last gear, so their quotient is 1 and the tuned volume and a
  // pitch of 1 come out unchanged. The cases below are copies of this state with one or two fields
  // altered.
  const talvyn::GearboxState top{
      .ratio = 3, .lastGearRatio = 3, .differentialSpeed = 100, .throttle = 1, .clutchPosition = 1};
  EXPECT_FLOAT_EQ(talvyn::GearboxWhine(tuning, top)->volume, 0.4f);
  EXPECT_FLOAT_EQ(talvyn::GearboxWhine(tuning, top)->pitch, 1.0f);

  talvyn::GearboxState first = top;
  first.ratio = 12;
  // Volume and pitch move in opposite directions with the ratio: 3 / 12 gives 0.4 × 0.25 = 0.1,
  // while 12 / 3 gives a pitch of 4.
  EXPECT_FLOAT_EQ(talvyn::GearboxWhine(tuning, first)->volume, 0.1f);
  EXPECT_FLOAT_EQ(talvyn::GearboxWhine(tuning, first)->pitch, 4.0f);

  talvyn::GearboxState reverse = top;
  reverse.ratio = -3;
  reverse.throttle = 0;
  // A negative ratio selects the reverse volume, and only the ratio's size enters the quotient, so
  // the result stays positive: 0.8 × 1 × 0.75 = 0.6 with the throttle closed.
  EXPECT_FLOAT_EQ(talvyn::GearboxWhine(tuning, reverse)->volume, 0.8f * 0.75f);

  talvyn::GearboxState neutral = top, open = top;
  neutral.ratio = 0;
  open.clutchPosition = 0;
  // Neutral and an open clutch give an empty result rather than a volume of 0, so a caller has to
  // test it before reading the volume or pitch. Neutral also has no usable quotient, as its ratio
  // is 0.
  EXPECT_FALSE(talvyn::GearboxWhine(tuning, neutral));
  EXPECT_FALSE(talvyn::GearboxWhine(tuning, open));
}

TEST(EffectVolumes, GlancingContactsScrapeAndHeadOnOnesCrash) {
  const glm::vec3 normal(0, 0, 1);
  const glm::vec3 headOn(0, 0, -20), glancing(20, 0, 0);
  EXPECT_FLOAT_EQ(talvyn::CrashVolumeFactor(headOn, normal), 1.0f);
  // A velocity square to the normal still leaves 0.3 of the crash sound, whereas the scrape below
  // drops to 0 for a head-on hit.
  EXPECT_FLOAT_EQ(talvyn::CrashVolumeFactor(glancing, normal), 0.3f);
  EXPECT_FLOAT_EQ(talvyn::ScrapeVolume(headOn, normal, 1, 1), 0.0f);
  EXPECT_FLOAT_EQ(talvyn::ScrapeVolume(glancing, normal, 10, 1), 1.0f);
  // The speed is measured against the third argument: 20 / 40 × 0.5 = 0.25. In the case before, 20
  // / 10 would give 2 and is held at 1.
  EXPECT_FLOAT_EQ(talvyn::ScrapeVolume(glancing, normal, 40, 0.5f), 0.25f);
  // A zero velocity has no direction to compare with the normal. The result must be exactly 0,
  // neither NaN nor the 0.3 of a glancing contact.
  EXPECT_EQ(talvyn::CrashVolumeFactor(glm::vec3(0), normal), 0);
}

TEST(EffectVolumes, TheSqueakOfASmallSlipIsCutAndTheCabinMufflesTheWind) {
  EXPECT_EQ(talvyn::SkidVolume(9, 1), 0);  // up to 0.01 is not heard
  // The sign of the slip does not matter, and 200 gives 0.2. The second argument is a ceiling, not
  // a factor: 900 would give 0.9 and is cut to 0.5, not scaled to 0.45.
  EXPECT_FLOAT_EQ(talvyn::SkidVolume(-200, 1), 0.2f);
  EXPECT_FLOAT_EQ(talvyn::SkidVolume(900, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(talvyn::WindVolume(1, 50, false), 0.5f);
  EXPECT_FLOAT_EQ(talvyn::WindVolume(1, 50, true), 0.05f);
  EXPECT_FLOAT_EQ(talvyn::WindVolume(1, 100, false), 1.0f);
  EXPECT_FLOAT_EQ(talvyn::BrakeHissVolume(1, -30, 0.2f), 0.2f);
}

}  // namespace
