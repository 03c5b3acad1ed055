/*
 * Finds its two data sources on the root object when enabled, then each frame sends seven readings
 * through one shared path that sets a gauge's fill, colour and text. A source that was not found
 * reads as zero, so the screen keeps updating without it.
 */
#include "vehicle/gauges/sky_info_screen.h"

#include <algorithm>

#include "platform/math/number_format.h"
#include "platform/render/material.h"
#include "platform/scene/object.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/gauges/gauge_text.h"

namespace talvyn {

namespace {

// One gauge's scale and the value from which it shows red.
struct GaugeScale {
  float min, max, border;
};
constexpr GaugeScale kBoost{-1.2f, 2, 1};            // bar
constexpr GaugeScale kThrottle{0, 1, 1};             // share
constexpr GaugeScale kThrottlePercent{0, 100, 101};  // never red
// Gauges 4 to 7 show fixed readings.
constexpr GaugeScale kGauge4{-30, 120, 95};
constexpr GaugeScale kGauge5{0, 100, 90};
constexpr GaugeScale kGauge6{0, 1200, 850};
constexpr GaugeScale kGauge7{-30, 60, 40};
constexpr float kGauge4Value = 80, kGauge5Value = 50, kGauge6Value = 600, kGauge7Value = 24;

}  // namespace

void SkyInfoScreen::OnEnable() {
  const platform::Object& root = transform().root().object();
  dt = root.GetComponent<Drivetrain>();
  ac = root.GetComponent<AxisCarController>();
}

void SkyInfoScreen::Update() {
  const float throttle = ac ? ac->throttle : 0.0f;
  const auto show = [&](const GaugeScale& scale, float value, platform::Material* material,
                        const platform::Handle<platform::Object>& text) {
    ShowGauge(scale.min, scale.max, value, scale.border, material, text);
  };
  // A missing drivetrain still fills 1.2 / 3.2 = 0.375 of the bar, because this scale starts at
  // -1.2.
  show(kBoost, dt ? dt->actual_boost : 0.0f, g1.get(), t1);
  show(kThrottle, std::clamp(throttle, 0.02f, 1.0f), g2.get(), t2);
  // The added 2 makes a closed throttle read 2 and half throttle 52; from 0.98 upwards the clamp
  // holds it at 100.
  show(kThrottlePercent, std::clamp(throttle * 100 + 2, 0.01f, 100.0f), g3.get(), t3);
  show(kGauge4, kGauge4Value, g4.get(), t4);
  show(kGauge5, kGauge5Value, g5.get(), t5);
  show(kGauge6, kGauge6Value, g6.get(), t6);
  show(kGauge7, kGauge7Value, g7.get(), t7);
}

void SkyInfoScreen::ShowGauge(float min, float max, float value, float border, platform::Material* material,
                              const platform::Handle<platform::Object>& text) {
  // A value equal to the border stays green, so the throttle share, clamped to its border of 1,
  // never turns red.
  c = value > border ? red : green;
  if (material) {
    // Boost 0.4 on -1.2..2 gives 1.6 / 3.2 = 0.5; values off the scale pass through unclamped.
    material->SetFloat("_Value", (value - min) / (max - min));
    material->SetColor("_Color", c);
  }
  gauges::ShowText(text, platform::FormatNumber(value, "0.00"));
}

}  // namespace talvyn
