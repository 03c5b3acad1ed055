#pragma once
// Whether the random player's run kept its memory steady: the resident memory sampled through the run, its last
// third set against its second. The first third is left out: it fills the caches, pools and the sanitizers'
// quarantine that every later third reuses.

#include <optional>
#include <string>
#include <vector>

namespace talvyn::pilot {

struct MemorySample {
  double seconds = 0;  // s of game time since the run began
  long resident_kb = 0;
};

// How much more the last third may hold than the second: a share of the second third's level and a fixed
// allowance for what one scene holds more than another (a highway's traffic and trees against the garage).
inline constexpr double kMemoryGrowthShare = 0.10;
inline constexpr long kMemoryGrowthAllowanceKb = 64 * 1024;

struct MemoryVerdict {
  long second_third_kb = 0;  // the median of the samples in the second third
  long last_third_kb = 0;    // and in the last
  long allowed_kb = 0;       // the most the last third may hold
  bool steady() const { return last_third_kb <= allowed_kb; }
  std::string Describe() const;
};

// Nothing when either third holds no sample (a run too short to judge).
std::optional<MemoryVerdict> JudgeMemory(const std::vector<MemorySample>& samples, double run_seconds);

}  // namespace talvyn::pilot
