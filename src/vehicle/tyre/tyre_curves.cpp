/*
 * Turns a load in kN and a coefficient set into the shape of one force curve, then evaluates that
 * shape at a given slip. A shape holds for one load, inclination and grip, so it has to be built
 * again when any of them changes. Evaluate leaves out the vertical shift, which the caller adds.
 * The other helpers prepare the load, look up the ideal slips and steer the slip integration; none
 * of them keeps state between calls.
 */
#include "vehicle/tyre/tyre_curves.h"

#include <algorithm>
#include <cmath>

namespace talvyn::tyre {

namespace {
constexpr float kPi = 3.1415927f;
}  // namespace

// For large x the quotient tends to ±pi/2, as atan does. At x = 1 it gives about 0.772 against
// 0.785.
float PseudoAtan(float x) {
  const float ax = std::fabs(x);
  return x * (1 + 1.1f * ax) / (1 + 2 * (1.6f * ax + 1.1f * x * x) / kPi);
}

// No load or no grip makes D zero and the result not finite, so callers have to handle that case.
float Evaluate(const CurveShape& shape, float x) {
  const float B = shape.BCD / (shape.C * shape.D);
  const float Bx = B * x;
  return shape.D * std::sin(shape.C * PseudoAtan(Bx - shape.E * (Bx - PseudoAtan(Bx))));
}

CurveShape LongitudinalShape(const TireCoefficientsB& b, float Fz, float grip) {
  const float Fz2 = Fz * Fz;
  return {.C = b[0],
          .D = (b[1] * Fz2 + b[2] * Fz) * grip,
          .BCD = (b[3] * Fz2 + b[4] * Fz) * std::exp(-b[5] * Fz),
          .E = b[6] * Fz2 + b[7] * Fz + b[8]};
}

CurveShape LateralShape(const TireCoefficientsA& a, float Fz, float inclination, float grip) {
  return {.C = a[0],
          .D = (a[1] * Fz * Fz + a[2] * Fz) * grip,
          .BCD = a[3] * std::sin(2 * PseudoAtan(Fz / a[4])) * (1 - a[5] * std::fabs(inclination)),
          .E = a[6] * Fz + a[7]};
}

CurveShape AligningShape(const TireCoefficientsC& c, float Fz, float inclination, float grip) {
  const float Fz2 = Fz * Fz;
  const float camber = std::fabs(inclination);
  return {.C = c[0],
          .D = (c[1] * Fz2 + c[2] * Fz) * grip,
          .BCD = (c[3] * Fz2 + c[4] * Fz) * (1 - c[6] * camber) * std::exp(-c[5] * Fz),
          .E = (c[7] * Fz2 + c[8] * Fz + c[9]) * (1 - c[10] * camber)};
}

float LateralShift(const TireCoefficientsA& a, float Fz, float inclination, float absRoadVelo) {
  const float fadeIn = std::clamp(absRoadVelo * 100, 0.0f, 1.0f);
  return a[12] * Fz + a[13] - a[11] * Fz * std::fabs(fadeIn * inclination);
}

float AligningShift(const TireCoefficientsC& c, float Fz, float inclination) {
  return (c[14] * Fz * Fz + c[15] * Fz) * inclination + c[16] * Fz + c[17];
}

// 30000 N gives load 20 and scale 1.5; from 40 kN on the scale stays at 2.
LoadInCurves CurveLoad(float normalForce) {
  const float load = normalForce * 0.001f;
  if (load > kMaxCurveLoad) return {kMaxCurveLoad, std::min(load / kMaxCurveLoad, kMaxLoadGripScale)};
  return {load, 1};
}

float LookupIdeal(std::span<const float> table, float load) {
  const int n = static_cast<int>(table.size());
  if (n == 0) return 0;
  if (load < 0.5f) return table[0];
  if (load >= 0.5f * static_cast<float>(n)) return table[n - 1];
  // At 1.2 kN i is 1, the 1 kN entry, and t is 0.4, so the result is 60 % of table[1] and 40 % of
  // table[2].
  const int i = std::min(std::max(static_cast<int>(std::floor(2 * load)) - 1, 0), n - 1);
  const float t = 2 * (load - 0.5f * static_cast<float>(i + 1));
  const float next = table[std::min(i + 1, n - 1)];
  return (1 - t) * table[i] + t * next;
}

float RelaxationLength(float stiffnessLength, float floorAtStandstill, float invFixedTimeStepScalar, float veloKmh) {
  const float speedStretch = std::max(0.02f * veloKmh, 1.0f);
  return std::max(100 * stiffnessLength, floorAtStandstill * invFixedTimeStepScalar) * speedStretch;
}

float RearSlipAngleDivisor(float previousSlipAngle, float idealSlipAngle, float factor, bool rear) {
  const float half = 0.5f * idealSlipAngle;
  const float angle = std::fabs(previousSlipAngle);
  // An ideal angle of zero also ends here, which keeps the division below from a zero half.
  if (!rear || !(angle < half)) return 1;
  return (half * factor + angle * (1 - factor)) / half;
}

}  // namespace talvyn::tyre
