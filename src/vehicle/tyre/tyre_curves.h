#pragma once
// The tyre's force curves as pure functions of load (kN), slip and inclination, in the 1989 coefficient
// layout. Forces come out in N, moments in N·m; slip ratios are in percent and angles in degrees inside
// the curves.

#include <span>

#include "vehicle/tyre/tyre_coefficients.h"

namespace talvyn::tyre {

// The rational arctangent stand-in every curve uses; close to atan, and cheaper.
float PseudoAtan(float x);

// The four values of one curve at the present load.
struct CurveShape {
  float C = 0;    // shape
  float D = 0;    // peak
  float BCD = 0;  // slope at zero slip
  float E = 0;    // curvature
};

// D × sin(C × atan(B x − E (B x − atan(B x)))) with B = BCD / (C D); no horizontal shift.
float Evaluate(const CurveShape& shape, float x);

// `grip` is the product of the step's grip multiplier and the axle's grip factor.
CurveShape LongitudinalShape(const TireCoefficientsB& b, float Fz, float grip);
CurveShape LateralShape(const TireCoefficientsA& a, float Fz, float inclination, float grip);
CurveShape AligningShape(const TireCoefficientsC& c, float Fz, float inclination, float grip);

// Vertical shift of the lateral curve. The camber term fades in with the road speed between standstill and
// 0.01 m/s, and always lowers the offset, whatever the sign of the inclination.
float LateralShift(const TireCoefficientsA& a, float Fz, float inclination, float absRoadVelo);
float AligningShift(const TireCoefficientsC& c, float Fz, float inclination);

// The curves stop at this load; heavier tyres only gain grip, up to twice.
inline constexpr float kMaxCurveLoad = 20;     // kN
inline constexpr float kMaxLoadGripScale = 2;  // ×
struct LoadInCurves {
  float load = 0;   // kN, at most kMaxCurveLoad
  float scale = 1;  // grip multiplier of the load above it
};
LoadInCurves CurveLoad(float normalForce);  // N

// The ideal slip for a load from a table whose entry i is for 0.5 × (i + 1) kN; loads outside it take the
// nearest end.
float LookupIdeal(std::span<const float> table, float load);

// Transient slip relaxation length, m: the stiffness-based length (×100) or the step's floor, whichever is
// longer, stretched above 50 km/h.
float RelaxationLength(float stiffnessLength, float floorAtStandstill, float invFixedTimeStepScalar, float veloKmh);

// Slip-angle divisor of a rear wheel at small angles: from `factor` at zero angle to 1 at half the ideal angle.
float RearSlipAngleDivisor(float previousSlipAngle, float idealSlipAngle, float factor, bool rear);

}  // namespace talvyn::tyre
