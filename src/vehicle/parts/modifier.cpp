/*
 * Works out the car's speed and slide on each physics step and passes them to the aids, which are
 * empty hooks here for a subclass to override. Start finds the car's parts among the parents;
 * FixedUpdate then either resets the aids or runs all three.
 */
#include "vehicle/parts/modifier.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "vehicle/body/axles.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {

void Modifier::Start() {
  body = object().GetComponentInParent<platform::Rigidbody>();
  carDynamics = object().GetComponentInParent<CarDynamics>();
  axles = object().GetComponentInParent<Axles>();
  // The gains are floored at 0 once and have no upper limit, whereas overallStrength is held to
  // 0..1 on each step.
  for (float* gain : {&overallStrength, &COGHelperStrength, &torqueHelperStrength, &gripHelperStrength}) {
    *gain = std::max(*gain, 0.0f);
  }
}

void Modifier::FixedUpdate() {
  overallStrength = std::clamp(overallStrength, 0.0f, 1.0f);
  constexpr float kKmhPerMs = 3.6f;
  veloKmh = carDynamics ? std::fabs(carDynamics->velo) * kKmhPerMs : 0;
  // Without a CarDynamics the speed counts as 0. The default of 35 km/h is about 9.7 m/s.
  if (veloKmh <= minVelocity) {
    ResetParameters();
    return;
  }
  lateralSlip = axles ? DominantLateralSlip(axles->allWheels) : 0;
  absLateralSlip = std::fabs(lateralSlip);
  COGHelper(COGYShift, absLateralSlip, overallStrength);
  TorqueHelper(torque, absLateralSlip, lateralSlip, overallStrength);
  GripHelper(gripSlip, gripVelo, absLateralSlip, overallStrength);
}

// FixedUpdate no longer runs on a disabled component, so the aids are put to rest here.
void Modifier::OnDisable() { ResetParameters(); }

float Modifier::DominantLateralSlip(std::span<const platform::Handle<Wheel>> wheels) {
  float slip = 0;
  for (const platform::Handle<Wheel>& wheel : wheels) {
    if (wheel && slip < std::fabs(wheel->lateralSlip)) slip = wheel->lateralSlip;
  }
  return slip;
}

void Modifier::COGHelper(float& /*shift*/, float /*absLateralSlip*/, float /*strength*/) {}
void Modifier::TorqueHelper(float& /*torque*/, float /*absLateralSlip*/, float /*lateralSlip*/, float /*strength*/) {}
void Modifier::GripHelper(float& /*slipGrip*/, float& /*speedGrip*/, float /*absLateralSlip*/, float /*strength*/) {}
void Modifier::ResetParameters() {}

}  // namespace talvyn
