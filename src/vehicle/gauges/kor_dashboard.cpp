/*
 * Each frame turns the drivetrain's engine speed into two separate fractions, one lighting the
 * tacho segments and the other placing the scale marker, then writes the boost and rpm texts.
 */
#include "vehicle/gauges/kor_dashboard.h"

#include <fmt/format.h>

#include "platform/math/number_format.h"
#include "platform/math/rotation.h"
#include "platform/math/rounding.h"
#include "platform/math/scalar.h"
#include "platform/math/vector.h"
#include "platform/scene/object.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/gauges/gauge_formulas.h"
#include "vehicle/gauges/gauge_text.h"

namespace talvyn {

void KorDashboard::Update() {
  // Without a drivetrain the segments, marker and texts keep their last state.
  if (!dt) return;
  const float rpm = dt->rpm;
  // Not clamped, and max1 must differ from min1: on a range of 0 to 8000, 6000 rpm gives 0.75.
  lerp1 = (rpm - min1) / (max1 - min1);
  lerp2 = (rpm - min2) / (max2 - min2);
  const int n = static_cast<int>(tacho.size());
  for (int i = 0; i < n; ++i) {
    if (const auto& segment = tacho[static_cast<std::size_t>(i)]) segment->SetActive(gauges::BarSegmentOn(i, n, lerp1));
  }
  if (tacho_scale && tacho_scale_x0 && tacho_scale_x1) {
    // Holds the marker between its two end poses when the rpm leaves min2..max2; lerp2 itself
    // stays unclamped.
    const float t = platform::Clamp01(lerp2);
    const platform::Transform& from = *tacho_scale_x0;
    const platform::Transform& to = *tacho_scale_x1;
    tacho_scale->SetLocalPositionAndRotation(platform::Lerp(from.localPosition(), to.localPosition(), t),
                                             platform::Slerp(from.localRotation(), to.localRotation(), t));
    tacho_scale->SetLocalScale(platform::Lerp(from.localScale(), to.localScale(), t));
  }
  gauges::ShowText(textMeshBoost, platform::FormatNumber(dt->boost, "F2"));
  gauges::ShowText(textMeshRPM, fmt::format("{}", platform::RoundToInt(rpm)));
}

}  // namespace talvyn
