/*
 * Checks the finished sounds by measuring their samples. One test runs a table of engine, effect
 * and ambient sounds through limits on level and on how they start, end or loop; the other two
 * look at the engine's pitch and the crash's stereo image. Peak gives the level, while
 * JoinJumpRatio and Strength measure loop joins and single frequencies.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "content/kit/sound/effect_sounds.h"
#include "content/kit/sound/engine_sound.h"
#include "content/kit/sound/mixing.h"
#include "content/kit/sound/signal_checks.h"

namespace talvyn::kit {
namespace {

struct Ready {
  const char* name;
  Sound sound;
  bool loops;
};

std::vector<Ready> ReadySounds() {
  return {
      {"engine at idle", EngineLayer({.rpm = 850, .cylinders = 4, .roughness = 0.8f}), true},
      {"engine at 3000", EngineLayer({.rpm = 3000, .cylinders = 6}), true},
      {"engine at 7200, bright", EngineLayer({.rpm = 7200, .cylinders = 8, .brightness = 1.0f}), true},
      {"tyre squeal", TyreSqueal(), true},
      {"wind", Wind(), true},
      {"click", Click(), false},
      {"crash", Crash(), false},
  };
}

TEST(ReadySounds, NeverClipAndLoopsJoinWithoutAJump) {
  for (const Ready& ready : ReadySounds()) {
    SCOPED_TRACE(ready.name);
    const Sound& sound = ready.sound;
    ASSERT_GT(sound.Frames(), 0);
    for (float s : sound.samples) ASSERT_TRUE(std::isfinite(s));
    EXPECT_LE(Peak(sound), kSafePeak + 1e-6f);
    // The lower bound catches a sound that is silent or far too quiet, which the upper bound alone
    // would accept.
    EXPECT_GT(Peak(sound), 0.5f * kSafePeak);
    if (ready.loops) {
      EXPECT_LT(testing::JoinJumpRatio(sound), 3.0f);
    } else {
      // A one-shot starts and ends in silence.
      EXPECT_LT(std::abs(sound.samples.front()), 0.01f);
      EXPECT_LT(std::abs(sound.samples.back()), 0.01f);
    }
  }
}

TEST(ReadySounds, TheEngineNoteSitsOnTheFiringFrequency) {
  for (const float rpm : {1500.0f, 3000.0f, 6000.0f}) {
    const Sound engine = EngineLayer({.rpm = rpm, .cylinders = 4, .roughness = 0.0f, .seconds = 0.5f});
    // At 1500 rpm the engine turns 25 times a second, and 4 cylinders give two firings a turn: 50
    // Hz.
    const float firing = FiringFrequency(rpm, 4);  // 50, 100, 200 Hz
    const float fundamental = testing::Strength(engine, firing);
    EXPECT_GT(fundamental, 3.0f * testing::Strength(engine, 0.5f * firing)) << rpm;
    EXPECT_GT(fundamental, testing::Strength(engine, 2.0f * firing)) << rpm;
    // Four fifths of the firing frequency is neither a half nor a whole multiple of it, so
    // strength there would be stray sound.
    EXPECT_GT(fundamental, 3.0f * testing::Strength(engine, 0.8f * firing)) << rpm;
  }
}

TEST(ReadySounds, ACrashIsStereoWithDifferentSides) {
  const Sound crash = Crash();
  ASSERT_EQ(crash.channels, 2);
  float difference = 0.0f;
  // The same signal on both sides would give exactly 0. The channel count is asserted first
  // because this reads channel 1.
  for (int f = 0; f < crash.Frames(); ++f) difference = std::max(difference, std::abs(crash.At(f, 0) - crash.At(f, 1)));
  EXPECT_GT(difference, 0.1f);
}

}  // namespace
}  // namespace talvyn::kit
