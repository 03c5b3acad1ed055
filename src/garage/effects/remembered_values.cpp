/*
 * Reads the car's own suspension, wheel, intake, lamp and exhaust values into RememberedValues and
 * finds children of the car by name. It has to run before any part has acted, since it takes
 * whatever the car holds at that moment. What the car lacks is skipped, leaving the field's
 * default or an empty optional.
 */
#include "garage/effects/remembered_values.h"

#include "platform/render/light.h"
#include "platform/scene/object.h"
#include "vehicle/body/axles.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/gauges/dash_board.h"

namespace talvyn {

namespace {

std::optional<LampSetting> LampOf(const platform::Handle<platform::Transform>& lamp) {
  if (!lamp) return std::nullopt;
  const auto* light = lamp->object().GetComponent<platform::Light>();
  if (!light) return std::nullopt;
  return LampSetting{light->intensity, light->color};
}

}  // namespace

// The values are matched to the fields by position, and all are floats, so this order must follow
// the declaration in AxleSuspension.
AxleSuspension AxleSuspension::Of(const Axle& axle) {
  return {axle.suspensionTravel, axle.suspensionRate, axle.bumpRate,
          axle.reboundRate,      axle.fastBumpFactor, axle.fastReboundFactor};
}

void AxleSuspension::ApplyTo(Axle& axle) const {
  axle.suspensionTravel = suspensionTravel;
  axle.suspensionRate = suspensionRate;
  axle.bumpRate = bumpRate;
  axle.reboundRate = reboundRate;
  axle.fastBumpFactor = fastBumpFactor;
  axle.fastReboundFactor = fastReboundFactor;
}

// Searches depth first and leaves out the car itself. The first match wins, so a deep one under an
// earlier child beats a direct child further on.
platform::Object* FindCarChild(platform::Object& car, std::string_view name) {
  platform::Object* found = nullptr;
  auto visit = [&](auto& self, const platform::Transform& t) -> void {
    for (int i = 0; i < t.childCount() && !found; ++i) {
      platform::Transform& child = t.child(i);
      if (child.object().name() == name) {
        found = &child.object();
        return;
      }
      self(self, child);
    }
  };
  visit(visit, car.transform());
  return found;
}

void RememberedValues::Remember(platform::Object& car) {
  if (platform::Object* dash = FindCarChild(car, "DashBoard")) dashBoard = dash->GetComponent<DashBoard>();
  if (const auto* axles = car.GetComponent<Axles>()) {
    frontAxle = AxleSuspension::Of(axles->frontAxle);
    rearAxle = AxleSuspension::Of(axles->rearAxle);
    // Cleared first so that a second call does not double the entries.
    otherAxles.clear();
    for (const Axle& axle : axles->otherAxles) otherAxles.push_back(AxleSuspension::Of(axle));
    wheels.clear();
    for (const auto& handle : axles->allWheels) {
      // The handle is kept with the values, so skipped wheels do not shift the pairing.
      if (Wheel* wheel = handle.get()) wheels.push_back({handle, wheel->razval, wheel->down});
    }
  }
  if (platform::Object* intake = FindCarChild(car, "Intake")) intakePosition = intake->transform().localPosition();
  if (const auto* controller = car.GetComponent<AxisCarController>()) {
    nearBeam = LampOf(controller->Spotlight);
    farBeam = LampOf(controller->SpotlightFar);
    mufflerOutside = controller->muffler_vol_out_car;
    mufflerInside = controller->muffler_vol_in_car;
  }
}

}  // namespace talvyn
