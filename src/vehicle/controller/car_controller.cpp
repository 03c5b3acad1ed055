#include "vehicle/controller/car_controller.h"

#include <algorithm>
#include <cmath>

#include "core/helpers/t4.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/body/axles.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/controller/driving_aids.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {

namespace {

constexpr float kKmhPerMs = 3.6f;
// At or below this speed the automatic gearbox changes between first and reverse on the pedals, m/s.
constexpr float kAutoReverseSpeed = 0.5f;
// Below this speed the stability control has no drift to correct, m/s.
constexpr float kStabilityMinSpeed = 1;
// The automatic clutch counts as closed from here on, for traction control.
constexpr float kClosedClutch = 0.9f;
// With the debugging steering the wheels stay where they were left, s.
constexpr float kFrozenSteerRelease = 1000000;

}  // namespace

void CarController::Awake() {
  // Online, the car's networked-player component marks other players' cars as copies when it starts.
  online = T4::IsOnline();
}

void CarController::Start() {
  // The game has no development editor: the steering debug aid is always off.
  debug_steering = false;
  body = GetComponent<platform::Rigidbody>();
  drivetrain = GetComponent<Drivetrain>();
  cardynamics = GetComponent<CarDynamics>();
  axles = GetComponent<Axles>();
  if (axles) allWheels = axles->allWheels;
  myTransform = transform();
}

DrivetrainDriverInputs CarController::DrivetrainInputs() const {
  return {
      .clutchInput = clutchInput, .handbrakeInput = handbrakeInput, .accelerating = accelKey, .netshadow = netshadow};
}

bool CarController::AutomaticShiftUnderWay() const { return drivetrain->automatic && drivetrain->changingGear; }

// --- Per frame ---

void CarController::Update() {
  if (Idle()) return;
  int targetGear = 0;
  GetInput(throttleInput, brakeInput, steerInput, handbrakeInput, clutchInput, startEngineInput, targetGear);
  if (!drivetrain) return;
  RequestGear(targetGear);
  AutomaticReverse();
  brakeKey = brakeInput > 0;
  accelKey = throttleInput > 0;
}

void CarController::RequestGear(int targetGear) {
  if (!drivetrain->changingGear && targetGear != drivetrain->gear) drivetrain->Shift(targetGear);
}

void CarController::AutomaticReverse() {
  Drivetrain& dt = *drivetrain;
  if (!dt.automatic || !dt.autoReverse) {
    reverse = false;
    return;
  }
  if (brakeInput > 0 && velo <= kAutoReverseSpeed) {
    reverse = true;
    if (dt.gear != dt.firstReverse) dt.Shift(dt.firstReverse);
  }
  if (throttleInput > 0 && velo <= kAutoReverseSpeed) {
    reverse = false;
    if (dt.gear != dt.first) dt.Shift(dt.first);
  }
  if (reverse) std::swap(throttleInput, brakeInput);
}

// --- Per physics step ---

void CarController::FixedUpdate() {
  if (Idle() || !drivetrain) return;
  bool onGround = false;
  BeginStep(onGround);
  SmoothInputs();
  RunAids(onGround);
  LimitEngineThrottle();
  brake = std::clamp(brake, 0.0f, 1.0f);
  steering = std::clamp(steering, -1.0f, 1.0f);
  deltaSteering = steering - oldSteering;
  WriteWheels();
  WriteDrivetrain();
}

void CarController::BeginStep(bool& onGround) {
  maxThrottle = 1;
  oldSteering = steering;
  velo = cardynamics ? cardynamics->velo : 0;
  veloKmh = velo * kKmhPerMs;
  onGround = drivetrain->OnGround();
}

void CarController::SmoothInputs() {
  if (smoothInput) {
    SmoothSteer();
    smoothThrottle();
    smoothBrakes();
    return;
  }
  steering = steerInput;
  brake = brakeInput;
  throttle = AutomaticShiftUnderWay() ? 0 : throttleInput;
}

void CarController::RunAids(bool onGround) {
  const Drivetrain& dt = *drivetrain;
  const bool forwardGear = dt.ratio > 0;
  if (steerAssistance && forwardGear && veloKmh > SteerAssistanceMinVelocity) {
    SteerAssistance();
  } else {
    steerTimer = 0;
    maxSteer = 1;
  }
  TCSTriggered = false;
  if (TCS && forwardGear && dt.clutch.clutch_position >= kClosedClutch && onGround && throttle > dt.idlethrottle &&
      veloKmh > TCSMinVelocity) {
    DoTCS();
  }
  ESPTriggered = false;
  if (ESP && forwardGear && onGround && veloKmh > ESPMinVelocity) DoESP();
  ABSTriggered = false;
  if (ABS && brake > 0 && veloKmh > ABSMinVelocity && onGround) DoABS();
}

void CarController::LimitEngineThrottle() {
  const Drivetrain& dt = *drivetrain;
  throttle = EngineThrottle({.throttle = throttle,
                             .throttleInput = throttleInput,
                             .maxThrottle = maxThrottle,
                             .maxThrottleInReverse = maxThrottleInReverse,
                             .idlethrottle = dt.idlethrottle,
                             .ratio = dt.ratio,
                             .revLimiterTriggered = dt.revLimiterTriggered,
                             .revLimiterReleased = dt.revLimiterReleased});
}

void CarController::WriteWheels() {
  // While the anti-lock may act, each wheel keeps the brake it was given by it; otherwise the pedal's brake
  // replaces everything, the stability control's extra front brake included, so that aid works on the throttle.
  const bool antiLockOwnsBrakes = ABS && veloKmh > ABSMinVelocity && brakeInput > 0;
  for (const platform::Handle<Wheel>& handle : allWheels) {
    Wheel* wheel = handle.get();
    if (!wheel) continue;
    wheel->steering = steering;
    wheel->handbrake = handbrakeInput;
    wheel->deltaSteering = deltaSteering;
    if (!antiLockOwnsBrakes) wheel->brake = brake;
  }
}

void CarController::WriteDrivetrain() {
  Drivetrain& dt = *drivetrain;
  dt.throttle = throttle;
  if (clutchInput != 0 || !dt.autoClutch) dt.clutch.clutch_position = 1 - clutchInput;
  dt.startEngine = start_engine || startEngineInput;
}

// --- The step's pieces ---

void CarController::SmoothSteer() {
  if (debug_steering) steerReleaseTime = kFrozenSteerRelease;
  const SteerTimes times{steerTime, steerReleaseTime, veloSteerTime, veloSteerReleaseTime, steerCorrectionFactor};
  steering = SmoothSteering(steering, steerInput, velo, world().time().fixedDeltaTime, times);
}

void CarController::smoothThrottle() {
  throttle = SmoothPedal(throttle, throttleInput, AutomaticShiftUnderWay(), world().time().fixedDeltaTime, throttleTime,
                         throttleReleaseTime);
}

void CarController::smoothBrakes() {
  brake = SmoothPedal(brake, brakeInput, false, world().time().fixedDeltaTime, brakesTime, brakesReleaseTime);
}

void CarController::SteerAssistance() {
  float slipSum = 0;
  for (const platform::Handle<Wheel>& wheel : allWheels) slipSum += wheel ? wheel->lateralSlip : 0;
  const float meanSlip = allWheels.empty() ? 0 : slipSum / static_cast<float>(allWheels.size());
  SteerAssistState s{steering, oldSteering, steerTimer, maxSteer, steeringVelo};
  const float scalar = cardynamics ? cardynamics->fixedTimeStepScalar : 1;
  talvyn::SteerAssistance(s, meanSlip, world().time().fixedDeltaTime, scalar);
  steering = s.steering;
  oldSteering = s.oldSteering;
  steerTimer = s.steerTimer;
  maxSteer = s.maxSteer;
  steeringVelo = s.steeringVelo;
}

void CarController::DoTCS() {
  float largest = 0;  // every wheel's slip measure is at least 0, so 0 stands for no driven wheels
  for (const platform::Handle<Wheel>& wheel : drivetrain->poweredWheels) {
    if (wheel) largest = std::max({largest, wheel->longitudinalSlip, std::fabs(wheel->lateralSlip)});
  }
  const AidLimit limit = TractionLimit(largest - TCSThreshold - externalTCSThreshold);
  if (!limit.triggered) return;
  maxThrottle = limit.maxThrottle;
  TCSTriggered = true;
}

void CarController::DoESP() {
  if (!body || !myTransform || velo <= kStabilityMinSpeed) return;
  const platform::Transform& t = *myTransform;
  const float drift = DriftAngle(t.forward(), t.up(), body->velocity());
  const StabilityAction action = Stability(drift, brake, maxThrottle, drivetrain->idlethrottle, ESPStrength);
  if (!action.triggered) return;
  const Axle* front = axles ? &axles->frontAxle : nullptr;
  Wheel* braked = nullptr;
  if (front) braked = action.brakeLeftFront ? front->leftWheel.get() : front->rightWheel.get();
  if (braked) braked->brake = action.wheelBrake;
  maxThrottle = action.maxThrottle;
  ESPTriggered = true;
}

void CarController::DoABS() {
  // The flag ends as the last wheel's state, as the brake lights and sounds have always read it.
  for (const platform::Handle<Wheel>& handle : allWheels) {
    Wheel* wheel = handle.get();
    if (!wheel) continue;
    const bool release = AbsReleases(wheel->longitudinalSlip, ABSThreshold);
    wheel->brake = release ? 0 : brake;
    ABSTriggered = release;
  }
}

}  // namespace talvyn
