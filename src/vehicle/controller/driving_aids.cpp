/*
 * Holds the arithmetic behind the car controller's physics step. The controller first smooths
 * pedals and steering, then applies steering assistance, traction control, stability control and
 * anti-lock, and last derives the engine throttle. Nothing is remembered here between calls:
 * steering assistance carries its timer and limits in the state passed to it, and the throttle
 * limit travels from traction control through stability control to EngineThrottle.
 */
#include "vehicle/controller/driving_aids.h"

#include <algorithm>
#include <cmath>

namespace talvyn {

namespace {

// A velocity across the up direction shorter than this has no direction to speak of, m/s.
constexpr float kShortestDriftVelocity = 0.00001f;
// Steering assistance damps the steering change by this gain, per step scaled to 50 steps/s.
constexpr float kAssistDamping = -28;
// Stability control acts beyond this drift, rad.
constexpr float kDriftDeadBand = 0.1f;

}  // namespace

// Rates fall with speed: at 10 m/s the default times give 1 / (0.1 + 0.05 * 10), about 1.67 per
// second, or 0.033 in a 0.02 s step. Each time sum must stay above zero.
float SmoothSteering(float steering, float steerInput, float velo, float dt, const SteerTimes& times) {
  const float steerRate = 1 / (times.steerTime + times.veloSteerTime * velo);
  const float releaseRate = 1 / (times.steerReleaseTime + times.veloSteerReleaseTime * velo);
  const float correction = 1 + std::fabs(std::fabs(steering) - std::fabs(steerInput)) * times.steerCorrectionFactor;
  if (steerInput < steering) {
    // Steering still right of centre is returning, so the release rate applies, sped up only if
    // the input lies beyond the centre; from the centre outward the steer rate takes over. The
    // branch below mirrors this.
    const float rate = steering > 0 ? releaseRate * (steerInput < 0 ? correction : 1) : steerRate;
    return std::max(steering - rate * dt, steerInput);
  }
  if (steerInput > steering) {
    const float rate = steering < 0 ? releaseRate * (steerInput > 0 ? correction : 1) : steerRate;
    return std::min(steering + rate * dt, steerInput);
  }
  return steering;
}

float SmoothPedal(float value, float input, bool forceRelease, float dt, float riseTime, float releaseTime) {
  // The result can drop below zero; FixedUpdate clamps the brake afterwards, and the throttle goes
  // through EngineThrottle.
  if (input <= 0 || forceRelease) return value - dt / releaseTime;
  if (input > value) return std::min(value + dt / riseTime, input);
  return std::max(value - dt / releaseTime, input);
}

void SteerAssistance(SteerAssistState& s, float meanLateralSlip, float dt, float fixedTimeStepScalar) {
  float limit = std::clamp(1 - std::fabs(meanLateralSlip), -1.0f, 1.0f);
  // Blends from no limit to the slip limit: at 0.5 s a slip limit of 0.4 gives 0.5 + 0.5 * 0.4 =
  // 0.7. The controller zeroes the timer whenever assistance is not running.
  if (s.steerTimer <= 1) {
    s.steerTimer += dt;
    limit = (1 - s.steerTimer) + s.steerTimer * limit;
  }
  s.maxSteer = limit;
  s.oldSteering = s.steering;
  float assisted = 0;
  if (limit > 0) {
    assisted = std::clamp(s.steering, -limit, limit);
  } else {
    // The sign follows the slip: 1.5 gives a limit of -0.5 and steering of -0.25, while -1.5 gives
    // +0.25.
    assisted = meanLateralSlip >= 0 ? 0.5f * limit : -0.5f * limit;
  }
  s.steeringVelo = assisted - s.oldSteering;
  // With dt 0.02 and scalar 1 the gain is -0.56, so 44% of the change remains.
  s.steering = assisted + dt * s.steeringVelo * fixedTimeStepScalar * kAssistDamping;
}

// An excess of 1.5 allows half throttle and anything above 2 allows none. At 1.05 the remaining
// 0.95 is above 0.9, too slight a cut to trigger.
AidLimit TractionLimit(float slipExcess) {
  if (slipExcess <= 1) return {};
  const float left = 2 - slipExcess;
  if (left < 0) return {0, true};
  if (left <= 0.9f) return {left, true};
  return {};
}

float DriftAngle(glm::vec3 forward, glm::vec3 up, glm::vec3 velocity) {
  glm::vec3 across = velocity - glm::dot(velocity, up) * up;
  const float length = glm::length(across);
  across = length < kShortestDriftVelocity ? glm::vec3(0) : across / length;
  // The cross product gives the sine of the angle, so `forward` and `up` must be unit length;
  // clamping keeps rounding from making asin return NaN.
  return std::asin(std::clamp(glm::dot(glm::cross(forward, across), up), -1.0f, 1.0f));
}

// A drift of 0.2 at strength 2, with no brake and a limit of 1, gives wheel brake 0.4 and throttle
// limit 0.6.
StabilityAction Stability(float driftAngle, float brake, float maxThrottle, float idlethrottle, float strength) {
  StabilityAction action;
  action.maxThrottle = maxThrottle;
  action.wheelBrake = std::clamp(brake + std::fabs(driftAngle) * strength, 0.0f, 1.0f);
  if (driftAngle < -kDriftDeadBand) {
    action.brakeLeftFront = true;
    action.maxThrottle = std::max(maxThrottle + driftAngle * strength, idlethrottle);
  } else if (driftAngle > kDriftDeadBand) {
    action.brakeRightFront = true;
    action.maxThrottle = std::max(maxThrottle - driftAngle * strength, idlethrottle);
  }
  action.triggered = action.brakeLeftFront || action.brakeRightFront;
  return action;
}

bool AbsReleases(float longitudinalSlip, float ABSThreshold) { return -longitudinalSlip >= ABSThreshold + 1; }

// Order matters: the rev limiter overrides everything, and its release passes the raw pedal past
// smoothing and aid limits.
float EngineThrottle(const EngineThrottleInputs& in) {
  if (in.revLimiterTriggered) return 0;
  if (in.revLimiterReleased) return in.throttleInput;
  if (in.throttle < in.idlethrottle) return in.idlethrottle;
  const float limit = in.ratio > 0 ? in.maxThrottle : in.maxThrottleInReverse;
  return std::min(in.throttle, limit);
}

}  // namespace talvyn
