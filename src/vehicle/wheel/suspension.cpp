/*
 * Computes the forces, stiffnesses and spin corrections of a wheel from plain numbers, without
 * state of its own. The wheel feeds the results back into its fields: stiffnesses when it is set
 * up, the rest during each physics step. Several formulas take a step scalar so that they adapt to
 * the length of the physics step.
 */
#include "vehicle/wheel/suspension.h"

#include <algorithm>
#include <cmath>

namespace talvyn::suspension {

namespace {
constexpr float kMinCarcassStiffness = 20000;   // N/m, lateral
constexpr float kLongitudinalToLateral = 4;     // carcass stiffness ratio
constexpr float kOptimalPressureShare = 0.24f;  // of the optimal pressure in the carcass stiffness
constexpr float kKilo = 1000;                   // kPa → Pa
constexpr float kBumpStopRate = 32;             // × the wheel's weight per metre
constexpr float kBumpStopPreload = 0.01f;       // m
constexpr float kSpinFilter = 0.85f;            // share of the old spin kept at a 0.02 s step
constexpr float kLowestPressureFactor = 0.5f;
}  // namespace

// Both branches join without a jump at the transition speed. With rate 4000, factor 0.3 and T =
// 0.2, v = 0.3 gives 800 + 120 = 920 N, and v = −0.3 gives −920 N.
float DamperForce(float v, float T, const DamperRates& r) {
  if (v > 0) return v < T ? v * r.bump : T * r.bump + (v - T) * r.bump * r.fastBumpFactor;
  return v > -T ? v * r.rebound : (v + T) * r.rebound * r.fastReboundFactor - T * r.rebound;
}

float BumpStopForce(float overTravel, float wheelMass, float gravity, float fixedTimeStepScalar, int axleWheels,
                    float speed) {
  const float k = kBumpStopRate * wheelMass * gravity * std::clamp(2 * fixedTimeStepScalar, 0.0f, 1.0f) *
                  static_cast<float>(axleWheels);
  // The preload makes the stop push already at zero over-travel. The speed term can turn the sum
  // negative on rebound, so the caller has to limit it.
  return (overTravel + kBumpStopPreload) * k + fixedTimeStepScalar * 2 * std::sqrt(wheelMass * k) * speed;
}

TireStiffness TireStiffnessOf(float radius, float rimRadius, float width, float pressure, float optimalPressure,
                              float mass) {
  TireStiffness s;
  const float sidewall = radius - rimRadius;
  s.vertical = (radius / rimRadius) * 0.25f * width * pressure * kKilo / sidewall;
  s.criticalDamping = 2 * std::sqrt(mass * s.vertical);
  s.damping = kRadialDampingRatio * s.criticalDamping;
  // Without pressure the lateral and longitudinal values must stay zero; the optimal-pressure
  // share below would otherwise still give a stiffness.
  if (pressure == 0) return s;
  s.lateral = (1 - (sidewall / radius) * (radius / width)) * width * 4 *
              (pressure + kOptimalPressureShare * optimalPressure) * kKilo;
  // A sidewall taller than the width makes the formula negative; the minimum catches that too.
  if (s.lateral < kMinCarcassStiffness && s.lateral != 0) s.lateral = kMinCarcassStiffness;
  s.longitudinal = kLongitudinalToLateral * s.lateral;
  return s;
}

float AfterFriction(float spin, float frictionDelta) {
  if (std::fabs(spin) > frictionDelta) return spin - frictionDelta * (spin > 0 ? 1.0f : -1.0f);
  return 0;
}

// From 10 to a computed 12 rad/s, a 0.02 s step yields 10.3 and a 0.01 s step 11.15. Longer steps
// filter no more than 0.02 s does.
float FilteredSpin(float computed, float previous, float invFixedTimeStepScalar) {
  const float k = std::clamp(invFixedTimeStepScalar, 0.0f, 1.0f);
  return computed - kSpinFilter * k * (computed - previous);
}

// 150 kPa of 200 gives factor 0.75 and grip 0.87; 250 kPa gives factor 1.25, but grip stays at 1.
PressureGrip PressureGripOf(float pressure, float optimalPressure) {
  const float factor = std::max(pressure / optimalPressure, kLowestPressureFactor);
  return {factor, std::min(std::sqrt(factor), 1.0f)};
}

}  // namespace talvyn::suspension
