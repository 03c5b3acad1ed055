/*
 * Converts the dashboard's computed needle angles into shares of each ring's range and switches
 * segment objects to match. It reads the angle fields, not the needles' poses, so it depends on
 * the dashboard having updated first.
 */
#include "vehicle/gauges/dashboar_animation.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "vehicle/gauges/dash_board.h"
#include "vehicle/gauges/gauge_formulas.h"

namespace talvyn {

namespace {

using Segments = std::vector<platform::Handle<platform::Object>>;
using LitRule = bool (*)(int, int, float);

// A lit segment shows its lit object and hides its unlit one, and the other way round.
void LightRing(const Segments& unlit, const Segments& lit, float travelled, LitRule rule) {
  // With lists of unequal length, only the segments present in both are switched.
  const int n = static_cast<int>(std::min(unlit.size(), lit.size()));
  for (int i = 0; i < n; ++i) {
    const bool on = rule(i, n, travelled);
    platform::SetActiveIfAny(lit[static_cast<std::size_t>(i)], on);
    platform::SetActiveIfAny(unlit[static_cast<std::size_t>(i)], !on);
  }
}

}  // namespace

void DashboarAnimation::Update() {
  if (!db) return;
  const DashBoard& dash = *db;
  LightRing(tacho_defaultSectors, tacho_activeSectors,
            (dash.actualtachoMeterNeedleAngle - dash.tachoMeterNeedleAngle) / tacho_angle_range,
            gauges::TachoSegmentLit);
  // With base 0, range 200 and the needle at 120, the share is (120 - 20) / 200 = 0.5, which
  // lights six of ten segments.
  LightRing(
      speedo_defaultSectors, speedo_activeSectors,
      (dash.actualspeedoMeterNeedleAngle - kSpeedoFirstSegmentAngle - dash.speedoMeterNeedleAngle) / speedo_angle_range,
      gauges::SpeedoSegmentLit);
}

}  // namespace talvyn
