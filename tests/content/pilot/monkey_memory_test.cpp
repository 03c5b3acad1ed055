// The random player's memory verdict: the last third of a run set against its second, the first left out.

#include "content/pilot/monkey_memory.h"

#include <gtest/gtest.h>

#include <functional>

namespace talvyn::pilot {
namespace {

constexpr double kRun = 900;      // s
constexpr long kLevel = 800'000;  // kB: a sanitizer build's usual level
constexpr long kMb = 1024;        // kB

// A sample every 10 s of a run whose memory follows `level` (kB at a time, s).
std::vector<MemorySample> Samples(const std::function<long(double)>& level) {
  std::vector<MemorySample> samples;
  for (double t = 0; t < kRun; t += 10) samples.push_back({t, level(t)});
  return samples;
}

TEST(MonkeyMemory, GrowthBeyondTheMarginFailsAndWhatFillsOnceOrSwingsPasses) {
  struct Case {
    const char* what;
    std::function<long(double)> level;
    bool steady;
  };
  const Case cases[] = {
      {"flat", [](double) { return kLevel; }, true},
      {"filling in the first third only", [](double t) { return t < kRun / 3 ? static_cast<long>(t) * 2000 : kLevel; },
       true},
      {"a scene's worth up and down", [](double t) { return kLevel + (static_cast<long>(t / 30) % 2) * 60 * kMb; },
       true},
      {"a leak of a megabyte a second", [](double t) { return kLevel + static_cast<long>(t) * kMb; }, false},
      {"a step of 200 MB in the last third", [](double t) { return kLevel + (t > 2 * kRun / 3 ? 200 * kMb : 0); },
       false},
  };
  for (const Case& c : cases) {
    const std::optional<MemoryVerdict> verdict = JudgeMemory(Samples(c.level), kRun);
    ASSERT_TRUE(verdict) << c.what;
    EXPECT_EQ(verdict->steady(), c.steady) << c.what << ": " << verdict->Describe();
  }
}

TEST(MonkeyMemory, ARunWithAnEmptyThirdIsNotJudged) {
  EXPECT_FALSE(JudgeMemory({{0, kLevel}, {100, kLevel}}, kRun));
  EXPECT_FALSE(JudgeMemory({}, kRun));
}

}  // namespace
}  // namespace talvyn::pilot
