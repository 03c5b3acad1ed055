/*
 * Turns the drivetrain's speed, engine speed, boost and gear into needle angles and digital texts
 * once per update. The order matters: the speeds are read first, the angles are computed from
 * them, and only then are needles turned and texts written. Results stay in public fields, so
 * other components can read the angles without repeating the formulas.
 */
#include "vehicle/gauges/dash_board.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/math/rounding.h"
#include "platform/scene/object.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/gauges/gauge_formulas.h"
#include "vehicle/gauges/gauge_text.h"

namespace talvyn {

namespace {

// The needle turns about its own z axis; its x and y angles stay as the template set them.
void SetNeedleAngle(platform::Transform* needle, float degrees) {
  // Needles are optional; a dashboard without one simply skips it.
  if (!needle) return;
  glm::vec3 euler = needle->localEulerAngles();
  euler.z = degrees;
  needle->SetLocalEulerAngles(euler);
}

platform::Transform* TransformOf(const platform::Handle<platform::Object>& object) {
  return object ? &object->transform() : nullptr;
}

}  // namespace

void DashBoard::Start() {
  drivetrain = object().GetComponentInParent<Drivetrain>();
  carController = object().GetComponentInParent<AxisCarController>();
}

void DashBoard::Update() {
  // Without a drivetrain the needles and texts keep their last state.
  if (!drivetrain) return;
  const Drivetrain& car = *drivetrain;
  ReadSpeed(car);
  ComputeAngles(car);
  TurnNeedles();
  WriteTexts(car);
}

void DashBoard::ReadSpeed(const Drivetrain& car) {
  factor = digitalSpeedoUnit == Unit::Mph ? kMphPerMs : kKmhPerMs;
  // The absolute value makes reversing read as a positive speed.
  absVelo = std::abs(speedoMeterType == SpeedoMeterType::Wheel ? car.wheelTireVelo : car.velo);
  speedoMeterVelo = absVelo * kKmhPerMs;
  // The limit holds back the needle only; the digital speed below comes from the unlimited value.
  // At 20 m/s the needle gets 72 km/h, and a mph display gets 44.74, written as 45.
  if (use_speed_arrow_limit) speedoMeterVelo = std::min(speedoMeterVelo, speedometer_arrow_speed_limit);
  digitalSpeedoVelo = absVelo * factor;
}

void DashBoard::ComputeAngles(const Drivetrain& car) {
  // A template's negative factor is taken, and kept, as no movement at all.
  RPMFactor = std::max(RPMFactor, 0.0f);
  RPMFactor2 = std::max(RPMFactor2, 0.0f);
  actualtachoMeterNeedleAngle = gauges::TachoAngle(tachoMeterNeedleAngle, car.rpm, RPMFactor, use_tacho_arrow_limit,
                                                   tachometer_arrow_speed_limit);
  // The second needle follows the same engine speed but has no top stop.
  actualtachoMeterNeedleAngle2 = gauges::TachoAngle(tachoMeterNeedleAngle2, car.rpm, RPMFactor2, false, 0);
  // An angle that is not a number would stay in the needle's pose for good.
  for (float* angle : {&actualtachoMeterNeedleAngle, &actualtachoMeterNeedleAngle2}) {
    if (std::isnan(*angle)) *angle = 0;
  }
  // The floor is written back to the field, so a factor of 0.2 stays 0.5 from then on. The first
  // section's factor is passed on without a floor.
  speedoMeterFactor = std::max(speedoMeterFactor, kLeastSpeedoMeterFactor);
  const gauges::SpeedoScale scale{speedoMeterNeedleAngle, speedoMeterFactor, use_double_section_speedometer,
                                  static_cast<float>(second_section_speed_start), speedoMeterFactor_first_section};
  actualspeedoMeterNeedleAngle = gauges::SpeedoAngle(scale, speedoMeterVelo);
  // Negative boost turns the needle below its start: from 10 degrees at 50 per bar, a boost of
  // -0.8 gives -30.
  boost_gauge_arrow_actual = car.boost * boost_gauge_factor + boost_gauge_arrow_start;
}

void DashBoard::TurnNeedles() {
  SetNeedleAngle(TransformOf(tachoMeterNeedleOnBoard), actualtachoMeterNeedleAngle);
  SetNeedleAngle(tachoMeterNeedleOnBoard2.get(), actualtachoMeterNeedleAngle2);
  SetNeedleAngle(TransformOf(speedoMeterNeedleOnBoard), actualspeedoMeterNeedleAngle);
  SetNeedleAngle(boost_gauge_arrow.get(), boost_gauge_arrow_actual);
}

void DashBoard::WriteTexts(const Drivetrain& car) {
  gauges::ShowText(digitalSpeedoOnBoard, fmt::format("{}", platform::RoundToInt(digitalSpeedoVelo)));
  gauges::ShowText(digitalGearOnBoard, gauges::GearLabel(GearBoxPrefix, car.gear, car.neutral));
}

}  // namespace talvyn
