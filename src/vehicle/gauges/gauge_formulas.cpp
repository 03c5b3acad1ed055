/*
 * Stateless formulas for the instruments, each depending on its arguments alone.
 */
#include "vehicle/gauges/gauge_formulas.h"

#include <fmt/format.h>

#include <algorithm>

namespace talvyn::gauges {

float TachoAngle(float base, float rpm, float per_10_rpm, bool stopped, float stop) {
  const float angle = base + rpm * std::max(per_10_rpm, 0.0f) / 10;
  return stopped ? std::min(angle, stop) : angle;
}

float SpeedoAngle(const SpeedoScale& scale, float kmh) {
  if (!scale.two_step) return scale.base + kmh * scale.per_kmh;
  if (kmh < scale.second_start) return scale.base + kmh * scale.first_per_kmh;
  // Adding the whole first step keeps the needle from jumping at the boundary: with base 0, 2
  // degrees per km/h up to 60 and 1 beyond, 100 km/h gives 120 + 40 = 160.
  return scale.base + scale.second_start * scale.first_per_kmh + (kmh - scale.second_start) * scale.per_kmh;
}

std::string GearLabel(std::string_view prefix, int gear, int neutral) {
  if (gear < neutral) return fmt::format("{}R", prefix);
  if (gear == neutral) return fmt::format("{}H", prefix);
  // With neutral at 1, gear 3 reads as "2".
  return fmt::format("{}{}", prefix, gear - neutral);
}

bool TachoSegmentLit(int i, int n, float travelled) { return static_cast<float>(i + 1) / n <= travelled; }
bool SpeedoSegmentLit(int i, int n, float travelled) { return static_cast<float>(i) / n <= travelled; }
// The strict comparison keeps the whole bar off at share 0.
bool BarSegmentOn(int i, int n, float share) { return static_cast<float>(i) / n < share; }

}  // namespace talvyn::gauges
