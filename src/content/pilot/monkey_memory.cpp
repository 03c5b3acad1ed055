#include "content/pilot/monkey_memory.h"

#include <algorithm>
#include <cmath>

namespace talvyn::pilot {

namespace {

// The median of the samples taken in [from, to) s; none when there are none.
std::optional<long> MedianBetween(const std::vector<MemorySample>& samples, double from, double to) {
  std::vector<long> levels;
  for (const MemorySample& sample : samples) {
    if (sample.seconds >= from && sample.seconds < to) levels.push_back(sample.resident_kb);
  }
  if (levels.empty()) return std::nullopt;
  const auto middle = levels.begin() + static_cast<std::ptrdiff_t>(levels.size() / 2);
  std::nth_element(levels.begin(), middle, levels.end());
  return *middle;
}

}  // namespace

std::string MemoryVerdict::Describe() const {
  return "resident memory: " + std::to_string(second_third_kb / 1024) + " MB in the second third, " +
         std::to_string(last_third_kb / 1024) + " MB in the last (at most " + std::to_string(allowed_kb / 1024) +
         " MB allowed)";
}

std::optional<MemoryVerdict> JudgeMemory(const std::vector<MemorySample>& samples, double run_seconds) {
  const double third = run_seconds / 3;
  const std::optional<long> second = MedianBetween(samples, third, 2 * third);
  // The last sample may come a little after the run's end: an action is finished, not cut.
  const std::optional<long> last = MedianBetween(samples, 2 * third, INFINITY);
  if (!second || !last) return std::nullopt;
  const long allowed =
      *second + std::lround(static_cast<double>(*second) * kMemoryGrowthShare) + kMemoryGrowthAllowanceKb;
  return MemoryVerdict{*second, *last, allowed};
}

}  // namespace talvyn::pilot
