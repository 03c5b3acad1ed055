#include "vehicle/parts/arcader.h"

#include <algorithm>

#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "vehicle/body/axles.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {

namespace {
constexpr float kMostDrop = 0.35f;        // m of centre-of-mass drop at a full slide
constexpr float kTorquePerSlip = 10000;   // N·m per unit of slip past 1
constexpr float kGripPerKmh = 0.0015f;    // grip per km/h above the aids' lowest speed
constexpr float kSlideTurnsBackFrom = 1;  // slip beyond which the car is turned back
}  // namespace

float Arcader::CenterOfMassDrop(float absLateralSlip, float strength, float gain) {
  return std::clamp(absLateralSlip, 0.0f, 1.0f) * kMostDrop * strength * gain;
}

float Arcader::YawTorque(float absLateralSlip, float lateralSlip, float strength, float gain) {
  const float magnitude = (absLateralSlip - kSlideTurnsBackFrom) * kTorquePerSlip * strength * gain;
  return lateralSlip >= 0 ? magnitude : -magnitude;
}

float Arcader::SlideGrip(float absLateralSlip, float strength) {
  return std::clamp(absLateralSlip, 0.0f, 1.0f) * strength;
}

float Arcader::SpeedGrip(float veloKmh, float minVelocity, float strength, float gain) {
  return (veloKmh - minVelocity) * kGripPerKmh * strength * gain;
}

void Arcader::COGHelper(float& shift, float absLateralSlip, float strength) {
  shift = CenterOfMassDrop(absLateralSlip, strength, COGHelperStrength);
  // Only the marker the body dynamics made itself is moved; a template's own marker stays where it was put.
  if (!carDynamics || !carDynamics->centerOfMassObject) return;
  const CarDynamics& car = *carDynamics;
  platform::Transform& marker = car.centerOfMassObject->transform();
  const glm::vec3 lowered(car.xlocalPosition_orig, car.ylocalPosition_orig - shift, car.zlocalPosition_orig);
  if (marker.localPosition() == lowered) return;
  marker.SetLocalPosition(lowered);
  if (body) body->SetCenterOfMass(lowered);
}

void Arcader::TorqueHelper(float& torque, float absLateralSlip, float lateralSlip, float strength) {
  torque = YawTorque(absLateralSlip, lateralSlip, strength, torqueHelperStrength);
  if (absLateralSlip > kSlideTurnsBackFrom && body) body->AddRelativeTorque(glm::vec3(0, -torque, 0));
}

void Arcader::GripHelper(float& slipGrip, float& speedGrip, float absLateralSlip, float strength) {
  slipGrip = SlideGrip(absLateralSlip, strength);
  speedGrip = SpeedGrip(veloKmh, minVelocity, strength, gripHelperStrength);
  if (!axles) return;
  for (const platform::Handle<Wheel>& wheel : axles->allWheels) {
    if (!wheel) continue;
    wheel->gripSlip = slipGrip;
    wheel->gripVelo = speedGrip;
  }
}

void Arcader::ResetParameters() {
  COGHelper(COGYShift, 0, 0);
  GripHelper(gripSlip, gripVelo, 0, 0);
}

}  // namespace talvyn
