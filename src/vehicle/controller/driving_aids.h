#pragma once
// The car controller's per-step formulas: input smoothing, steering assistance, traction control, stability
// control, anti-lock and the throttle handed to the engine. Pure functions of the values they are given.

#include <glm/glm.hpp>

namespace talvyn {

struct SteerTimes {
  float steerTime = 0.1f;         // s for a full steer while standing
  float steerReleaseTime = 0.1f;  // s for a full return while standing
  float veloSteerTime = 0.05f;    // extra s per m/s
  float veloSteerReleaseTime = 0.05f;
  float steerCorrectionFactor = 0;  // speeds up a return that carries on past the centre
};

// Moves `steering` toward `steerInput` for one step of `dt` seconds at `velo` m/s, never past it.
float SmoothSteering(float steering, float steerInput, float velo, float dt, const SteerTimes& times);

// Moves a pedal value toward `input`; with no input (or `forceRelease`) it falls without a floor.
float SmoothPedal(float value, float input, bool forceRelease, float dt, float riseTime, float releaseTime);

struct SteerAssistState {
  float steering = 0;
  float oldSteering = 0;
  float steerTimer = 0;  // s of assisted driving, fading the limit in over the first second
  float maxSteer = 1;
  float steeringVelo = 0;
};

// Limits the steering by the wheels' mean lateral slip and counter-steers once the slip is past 1.
void SteerAssistance(SteerAssistState& s, float meanLateralSlip, float dt, float fixedTimeStepScalar);

struct AidLimit {
  float maxThrottle = 1;
  bool triggered = false;
};

// Traction control from the driven wheels' largest slip less the allowed slip.
AidLimit TractionLimit(float slipExcess);

// The drift angle in radians, positive when the car moves to the right of where it points; 0 when the
// car barely moves across its up direction.
float DriftAngle(glm::vec3 forward, glm::vec3 up, glm::vec3 velocity);

struct StabilityAction {
  bool brakeLeftFront = false;
  bool brakeRightFront = false;
  float wheelBrake = 0;  // the brake for the chosen front wheel
  float maxThrottle = 1;
  bool triggered = false;
};

// Stability control for a drift angle: brakes the front wheel on the inside of the drift and cuts throttle.
StabilityAction Stability(float driftAngle, float brake, float maxThrottle, float idlethrottle, float strength);

// Whether the anti-lock releases a wheel's brake at this longitudinal slip.
bool AbsReleases(float longitudinalSlip, float ABSThreshold);

struct EngineThrottleInputs {
  float throttle = 0;       // smoothed
  float throttleInput = 0;  // raw
  float maxThrottle = 1;
  float maxThrottleInReverse = 1;
  float idlethrottle = 0;
  float ratio = 0;  // current gear × final drive
  bool revLimiterTriggered = false;
  bool revLimiterReleased = false;
};

// The throttle the engine receives this step.
float EngineThrottle(const EngineThrottleInputs& in);

}  // namespace talvyn
