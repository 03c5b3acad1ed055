#pragma once
// The wheel's suspension, tyre carcass and spin formulas as pure functions. Forces in N, speeds in m/s,
// lengths in m, spin in rad/s.

namespace talvyn::suspension {

struct DamperRates {
  float bump = 0;     // N·s/m while compressing
  float rebound = 0;  // N·s/m while extending
  float fastBumpFactor = 0;
  float fastReboundFactor = 0;
};

// Damper force at compression speed v (positive compressing); above the transition speed the rates drop by
// the fast factors.
float DamperForce(float v, float transitionVelo, const DamperRates& rates);

// Bump stop at `overTravel` beyond the travel. `wheelMass` is the body mass shared out over the wheels,
// `speed` the compression speed, `fixedTimeStepScalar` 0.02 s / step.
float BumpStopForce(float overTravel, float wheelMass, float gravity, float fixedTimeStepScalar, int axleWheels,
                    float speed);

struct TireStiffness {
  float vertical = 0;  // N/m
  float damping = 0;   // N·s/m
  float criticalDamping = 0;
  float lateral = 0;       // N/m
  float longitudinal = 0;  // N/m
};
inline constexpr float kRadialDampingRatio = 0.6f;
// From the tyre's radius, rim radius and width (m), pressures (kPa) and the wheel's mass (kg).
TireStiffness TireStiffnessOf(float radius, float rimRadius, float width, float pressure, float optimalPressure,
                              float mass);

// Spin slowed by friction worth `frictionDelta`; friction stops a wheel, it never turns it backwards.
float AfterFriction(float spin, float frictionDelta);
// The spin filter: only 15 % of the step's change is taken at a 0.02 s step; `invFixedTimeStepScalar` is
// step / 0.02 s.
float FilteredSpin(float computed, float previous, float invFixedTimeStepScalar);

// Pressure: the pressure factor (at least 0.5) and the grip it leaves (at most 1).
struct PressureGrip {
  float pressureFactor = 1;
  float gripPressure = 1;
};
PressureGrip PressureGripOf(float pressure, float optimalPressure);

}  // namespace talvyn::suspension
