#pragma once
// The clutch between the crankshaft and the gearbox, and the automatic clutch's engagement.

namespace talvyn {

class Clutch {
 public:
  float maxTorque = 0;        // capacity, N·m
  float speedDiff = 0;        // crankshaft − clutch disc speed at the last coupling, rad/s
  float clutch_position = 0;  // 0 open (pedal down) to 1 closed
  float impulseLimit = 0;     // the last coupling's impulse cap, N·m·s

  void SetClutchPosition(float value) { clutch_position = value; }
  float GetClutchPosition() const { return clutch_position; }

  // The impulse (N·m·s at the crankshaft) that would bring engine and drivetrain to one speed in this step,
  // limited by what the clutch passes at its position. Speeds in rad/s, inertias in kg·m², `ratio` ≠ 0.
  float GetDragImpulse(float engine_speed, float drive_speed, float engineInertia, float totalRotationalInertia,
                       float ratio, float wheelImpulse, float engineTorqueImpulse, float dt);
};

// Clutch capacity (N·m) from the engine's best net torque: five times it, rounded halves to even.
float ClutchCapacity(float maxNetTorque, float powerMultiplier);

struct ClutchEngagement {
  float clutchEngageSpeed = 0;  // s for a full engagement
  float direction = 1;          // +1 closing, −1 slipping open again
};

// How the automatic clutch moves this step. Below half the top speed it closes as fast as the engine carries
// the load it takes; it slips open while the engine cannot carry it.
ClutchEngagement EngageClutchRate(float rpm, float maxRPM, float clutchDragImpulse, float netTorqueImpulse,
                                  float netTorque, float fixed_dt);

// The clutch position after one step of engagement, in 0..1.
float StepClutchPosition(float position, const ClutchEngagement& engagement, float dt);

}  // namespace talvyn
