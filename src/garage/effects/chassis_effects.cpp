/*
 * Applies and takes back the parts that change the car's drag, mass and suspension. Drag and mass
 * are undone by the inverse arithmetic on the current value, so such parts can overlap. Axle
 * values, camber and drop are overwritten and come back from `remembered`, while wheel positions
 * are shifted and shifted back, which needs the same part data both times.
 */
#include "garage/effects/car_effects.h"
#include "garage/effects/part_data.h"
#include "garage/wheels/kor_car_description.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "vehicle/aero/aerodynamic_resistance.h"
#include "vehicle/body/axles.h"
#include "vehicle/body/car_dynamics.h"

namespace talvyn {

namespace {

using platform::Object;

// Goes by the object's name: "WheelFL" counts as front, and a name without "WheelF" counts as
// rear.
bool IsFrontWheel(const Wheel& wheel) { return wheel.object().name().find("WheelF") != std::string::npos; }

void SetSuspension(Axle& axle, const UpgradeSuspension& s) {
  // The six values are matched by position, so their order must follow AxleSuspension's members.
  AxleSuspension{s.suspension_travel, s.suspension_rate,  s.bump_rate,
                 s.rebound_rate,      s.fast_bump_factor, s.fast_rebound_factor}
      .ApplyTo(axle);
}

// The move the part gives a wheel, in the wheel's own axes: inward by dx, up by the height change.
glm::vec3 SuspensionShift(const Wheel& wheel, const UpgradeSuspension& s) {
  const bool front = IsFrontWheel(wheel);
  // With dx 0.02, a wheel at x 0.7 moves by -0.02 and one at -0.7 by +0.02, both towards the
  // middle.
  const float side = wheel.transform().localPosition().x >= 0 ? 1.0f : -1.0f;
  const float dx = front ? s.delta_forward_wheel_position_dx : s.delta_rear_wheel_position_dx;
  const float lowered = front ? s.zerdan_front_delta : s.zerdan_back_delta;
  return {-side * dx, s.delta_wheel_position - lowered, 0};
}

// The offset is turned into the parent's axes before it is added. A negated offset undoes the move
// only if the wheel's local rotation is the same as at fitting.
void MoveInOwnAxes(platform::Transform& t, glm::vec3 offset) {
  t.SetLocalPosition(t.localPosition() + t.localRotation() * offset);
}

}  // namespace

void UpgradeAero::InstallAero(bool bSetup) {
  auto* aero = object().transform().root().object().GetComponent<AerodynamicResistance>();
  if (!aero) return;
  // With cx_k 0.9, a Cx of 0.30 becomes 0.27 and division brings it back. Both factors must be
  // non-zero for the removal.
  aero->Cx = bSetup ? aero->Cx * cx_k : aero->Cx / cx_k;
  aero->Area = bSetup ? aero->Area * area_k : aero->Area / area_k;
}

void CarEffects::InstallAero(Object& part, bool bSetup) {
  if (auto* aero = part.GetComponent<UpgradeAero>()) aero->InstallAero(bSetup);
}

void CarEffects::InstallWeightUpgrade(Object& part, bool bSetup) {
  auto* weight = part.GetComponent<UpgradeWeight>();
  if (!weight) return;
  const float change = bSetup ? -weight->weight_minus : weight->weight_minus;  // kg
  Object& car = Car();
  // The body and the description take the same change, which keeps their masses in step.
  if (auto* body = car.GetComponent<platform::Rigidbody>()) body->SetMass(body->mass() + change);
  if (auto* description = car.GetComponent<KorCarDescription>()) description->mass += change;
}

void CarEffects::InstallSuspension(Object& part, bool bSetup) {
  auto* suspension = part.GetComponent<UpgradeSuspension>();
  Object& car = Car();
  auto* axles = car.GetComponent<Axles>();
  if (!suspension || !axles) return;
  if (bSetup) {
    SetSuspension(axles->frontAxle, *suspension);
    SetSuspension(axles->rearAxle, *suspension);
  } else {
    // Each axle gets its own values back, and each wheel its own camber and drop.
    remembered.frontAxle.ApplyTo(axles->frontAxle);
    remembered.rearAxle.ApplyTo(axles->rearAxle);
  }
  // The shift is computed afresh on removal, so the part's deltas must not change while it is
  // fitted.
  for (const auto& handle : axles->allWheels) {
    Wheel* wheel = handle.get();
    if (!wheel) continue;
    const glm::vec3 shift = SuspensionShift(*wheel, *suspension);
    MoveInOwnAxes(wheel->transform(), bSetup ? shift : -shift);
    if (bSetup) {
      // Camber is mirrored by side: a razval of 2 is stored as 2 at x >= 0 and as -2 on the other
      // side.
      wheel->razval = wheel->transform().localPosition().x >= 0 ? suspension->razval : -suspension->razval;
      wheel->down = suspension->down;
    }
  }
  if (!bSetup) {
    for (const auto& camber : remembered.wheels) {
      if (Wheel* wheel = camber.wheel.get()) {
        wheel->razval = camber.razval;
        wheel->down = camber.down;
      }
    }
  }
  // Called last, once the axles and wheels hold their final values for either path.
  if (auto* dynamics = car.GetComponent<CarDynamics>()) dynamics->SetWheelsParams();
}

}  // namespace talvyn
