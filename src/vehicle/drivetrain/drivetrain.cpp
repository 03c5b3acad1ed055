/*
 * Sets up the car's drivetrain and advances it once per physics step. Awake gathers the tanks,
 * axles, body and driver; Start derives the working figures and starts the engine. In FixedUpdate
 * the clutch and gearbox act first, then the driven wheels are summed, the engine is stepped, the
 * clutch couples it to the differential, and DriveWheels writes the result back to the wheels.
 * These stages pass values through member fields, so their order matters: clutch and shift
 * decisions read the drag impulse and slip ratios left by the previous step, while the coupling
 * needs this step's sums.
 */
#include "vehicle/drivetrain/drivetrain.h"

#include <algorithm>
#include <cmath>

#include "platform/log/log.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/body/axles.h"
#include "vehicle/drivetrain/engine_formulas.h"
#include "vehicle/drivetrain/engine_stages.h"
#include "vehicle/parts/fuel_tank.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {

namespace {
constexpr float kMaxReactionTorque = 2000;  // N·m of engine reaction on the body with the clutch open
constexpr int kStalledGear = 1;
constexpr float kDefaultShiftTime = 0.5f;  // s

// Front is 0, rear is 1 and further axles count from 2, the numbering that AxleDriven and
// MarksAxlePowered expect.
template <class Visit>
void ForEachAxle(Axles& axles, Visit visit) {
  visit(axles.frontAxle, 0);
  visit(axles.rearAxle, 1);
  for (std::size_t i = 0; i < axles.otherAxles.size(); ++i) visit(axles.otherAxles[i], static_cast<int>(i) + 2);
}
}  // namespace

void Drivetrain::Awake() {
  factoryMode = world().settings().GetBool("FactoryMode", false);
  if (factoryMode) canStall = false;
  startMaxRPM = maxRPM;
  ActualCapacity = EngineCapacity;
  nozzles_max_power = NozzlesMaxPower(nozzle_limit, nozzle_count);
  for (FuelTank* tank : object().GetComponentsInChildren<FuelTank>()) fuelTanks.emplace_back(tank);
  axles = GetComponent<Axles>();
  body = GetComponent<platform::Rigidbody>();
  myTransform = &transform();
  // A driver already chosen through SetDriver is kept; the component found on the car's object
  // only fills the gap.
  if (auto* driver = object().GetComponent<DrivetrainDriver>(); driver && !driver_component_) SetDriver(*driver);
  if (axles) {
    // The rear wheels stand in until Start calls SetTransmission. Another player's copy leaves
    // Start before that call, so it keeps this set unless SetTransmission is called from
    // elsewhere.
    poweredWheels = axles->rearAxle.wheels;
    if (!poweredWheels.empty()) drivetrainFraction = DrivetrainFraction(static_cast<int>(poweredWheels.size()));
  }
}

void Drivetrain::Start() {
  netshadow = ReadDriver().netshadow;
  if (netshadow) return;
  // Here and for the clutch capacity and shift time below, zero means no value was given, so a
  // figure set beforehand survives.
  if (shiftUpRPM == 0) shiftUpRPM = kShiftUpShareOfTop * maxRPM;
  hasCustomLimiter = !custom_limiter.empty();
  FindGearLayout();
  talvyn::CalcengineMaxTorque(*this, 1, true);
  SetTransmission(transmission);
  if (clutch.maxTorque == 0) CalcClutchTorque();
  if (shiftTime == 0) shiftTime = kDefaultShiftTime;
  StartUpFigures();
  clutchPosition = 0;
  clutch.SetClutchPosition(0);
  talvyn::StartEngine(*this);
}

// Without a neutral gear this logs an error and leaves neutral, first and firstReverse at the
// values they already had.
void Drivetrain::FindGearLayout() {
  const std::optional<GearLayout> layout = talvyn::FindGearLayout(gearRatios);
  if (!layout) {
    platform::log::Error(
        "Travik: Neutral gear (a gear with value 0) is missing in gearRatios array. Neutral gear is mandatory ({})",
        object().name());
    return;
  }
  neutral = layout->neutral;
  first = layout->first;
  firstReverse = layout->firstReverse;
}

void Drivetrain::StartUpFigures() {
  set_fuelConsumptionAtCostantSpeed(fuelConsumptionAtCostantSpeed());
  set_fuelConsumptionSpeed(fuelConsumptionSpeed());
  lastGearRatio = gearRatios.empty() ? 0 : gearRatios.back() * finalDriveRatio;
  RPMAtSpeedInLastGear = CalcRPMAtSpeedInLastGear(fuelConsumptionSpeed());
  // Hours for 100 km turned into seconds: at 90 km/h, 100 / 90 * 3600 = 4000 s.
  secondsToCover100Km = 100 / fuelConsumptionSpeed() * 3600;
  talvyn::CalcValues(*this);
  talvyn::CalcIdleThrottle(*this);
}

float Drivetrain::CalcEngineTorque(float /*factor*/, float at_rpm) {
  return talvyn::CalcEngineTorque(*this, at_rpm, world().random().Value());
}

// Uses the engine's present rpm, whereas CalcEngineTorque takes the speed to evaluate as an
// argument.
float Drivetrain::LimitTorqueByNozzles(float curve_torque) {
  return talvyn::LimitTorqueByNozzles(curve_torque, rpm, nozzles_max_power, world().random().Value());
}

float Drivetrain::CalcEngineFrictionTorque(float factor, float at_rpm) const {
  return talvyn::CalcEngineFrictionTorque(*this, factor, at_rpm);
}

void Drivetrain::CalcengineMaxTorque(float multiplier, bool setMaxTorque) {
  talvyn::CalcengineMaxTorque(*this, multiplier, setMaxTorque);
}

void Drivetrain::CalcIdleThrottle() { talvyn::CalcIdleThrottle(*this); }
void Drivetrain::CalcValues() { talvyn::CalcValues(*this); }
void Drivetrain::StartEngine() { talvyn::StartEngine(*this); }
float Drivetrain::GetMaxRPM() const { return talvyn::GetMaxRPM(*this); }
void Drivetrain::SetMaxRPMFromPerfomance() { talvyn::SetMaxRPMFromPerfomance(*this); }
void Drivetrain::SetMaxPRMFromPerfomance() { talvyn::SetMaxPRMFromPerfomance(*this); }

// When the automatic clutch calls this from FixedUpdate, clutchDragImpulse is still the previous
// step's, because Couple runs later.
void Drivetrain::EngageClutch() {
  talvyn::EngageClutch(*this, rpm, maxRPM, clutchDragImpulse, netTorqueImpulse, netTorque, StepLength(), StepLength());
}

void Drivetrain::DoGearShifting() {
  const ShiftStepResult shifted =
      talvyn::DoGearShifting(*this, {Now(), rpm, throttle, idlethrottle, ReadDriver().clutchInput, maxRPM});
  if (shifted.cancel_blow_off) blowOffPlay = false;
}

// A refused request changes nothing here; an accepted one clears boffsoundPlayed, as RunGearbox
// does when an automatic shift begins.
bool Drivetrain::Shift(int m_gear) {
  if (!RequestShift(*this, m_gear)) return false;
  boffsoundPlayed = false;
  return true;
}

bool Drivetrain::OnGround() const {
  return std::any_of(poweredWheels.begin(), poweredWheels.end(),
                     [](const platform::Handle<Wheel>& wheel) { return wheel && wheel->onGroundDown; });
}

// Every wheel is reset before the driven list is rebuilt. DriveWheels writes to driven wheels
// alone, so a wheel dropped from the list would otherwise keep its old locking impulse and
// drivetrain inertia.
void Drivetrain::SetTransmission(Transmissions chosen) {
  transmission = chosen;
  if (!axles) return;
  for (const platform::Handle<Wheel>& wheel : axles->allWheels) {
    if (!wheel) continue;
    wheel->lockingTorqueImpulse = 0;
    wheel->drivetrainInertia = 0;
    wheel->isPowered = false;
  }
  poweredWheels.clear();
  ForEachAxle(*axles, [&](Axle& axle, int index) {
    // For XWD the flag is the input, so it is read here before the next line may overwrite it for
    // the other layouts.
    const bool driven = AxleDriven(chosen, index, axle.powered);
    if (MarksAxlePowered(chosen, index)) axle.powered = driven;
    if (!driven) return;
    for (const platform::Handle<Wheel>& wheel : axle.wheels) {
      if (!wheel) continue;
      wheel->isPowered = true;
      poweredWheels.push_back(wheel);
    }
  });
  // With no driven wheel the old fraction stays, which avoids dividing by zero.
  if (!poweredWheels.empty()) drivetrainFraction = DrivetrainFraction(static_cast<int>(poweredWheels.size()));
}

// A best net torque of 400 N·m with a multiplier of 1 gives a capacity of 2000 N·m. The figure is
// stored twice, and GetDragImpulse reads the clutch's own copy.
void Drivetrain::CalcClutchTorque() {
  clutchMaxTorque = ClutchCapacity(maxNetTorque, powerMultiplier);
  clutch.maxTorque = clutchMaxTorque;
}

void Drivetrain::DisengageClutch() {
  clutchPosition = 0;
  clutch.SetClutchPosition(0);
}

float Drivetrain::CalcRPMAtSpeedInLastGear(float speed_kmh) const {
  const Wheel* left_front = axles ? axles->frontAxle.leftWheel.get() : nullptr;
  if (!left_front || gearRatios.empty()) return 0;
  return RpmAtSpeedInLastGear(speed_kmh, gearRatios.back(), finalDriveRatio, left_front->radius);
}

// The interface pointer and the component handle refer to the same object. ReadDriver tests the
// handle before using the raw pointer, so both must be set together.
void Drivetrain::SetDriver(DrivetrainDriver& driver) {
  driver_ = &driver;
  driver_component_ = dynamic_cast<platform::Component*>(&driver);
}

DrivetrainDriverInputs Drivetrain::ReadDriver() const {
  return driver_component_ ? driver_->DrivetrainInputs() : DrivetrainDriverInputs{};
}

// The first live tank turns the empty result into true or false, and one tank with fuel is enough:
// readings of 0 and 12 give false, then true.
std::optional<bool> Drivetrain::TanksHaveFuel() const {
  std::optional<bool> some_fuel;
  for (const platform::Handle<FuelTank>& tank : fuelTanks) {
    if (!tank) continue;
    some_fuel = some_fuel.value_or(false) || tank->currentFuel() != 0;
  }
  return some_fuel;
}

float Drivetrain::Now() const { return static_cast<float>(world().time().time); }

float Drivetrain::StepLength() const { return world().time().fixedDeltaTime; }

void Drivetrain::FixedUpdate() {
  if (netshadow) return;
  const DrivetrainDriverInputs driver = ReadDriver();
  const float dt = StepLength();
  if (shifter) {
    platform::log::Trace("<color=green>shifter = true, automatic => false </color>");
    automatic = false;
  }
  // The gear must be a valid index into gearRatios. The ratio is fixed here for the whole step, so
  // a gear changed further down takes effect in the next one.
  ratio = gearRatios[gear] * finalDriveRatio;
  UpdateIdleThrottle(*this);
  if (body && myTransform) velo = std::fabs(myTransform->InverseTransformDirection(body->velocity()).z);

  RunAutomaticClutch(driver);
  RunGearbox();
  const WheelSums sums = SumDrivenWheels();
  // Has to follow SumDrivenWheels, which would overwrite the cleared wheelImpulse. Electric cars
  // and an engine with starting torque are exempt.
  if (rpm < kStalledBelowRpm && startTorque == 0 && !electric) {
    differentialSpeed = 0;
    wheelImpulse = 0;
    gear = kStalledGear;
  }
  // Brings the differential's speed up to the crankshaft side, so that Couple can compare it with
  // the engine: 30 rad/s at ratio 10 becomes 300 rad/s.
  clutchSpeed = differentialSpeed * ratio;

  const EngineStepInputs engine_in{Now(),
                                   dt,
                                   dt,
                                   throttle,
                                   ratio,
                                   velo,
                                   gear,
                                   driver.accelerating,
                                   changingGear,
                                   TanksHaveFuel(),
                                   world().random().Value()};
  RunEngineStep(*this, engine_in);

  const float engine_inertia = engineInertia * powerMultiplier * externalMultiplier;
  const float shaft_inertia = drivetrainInertia * powerMultiplier * externalMultiplier;
  const float total_inertia = shaft_inertia + rotationalInertia;
  // The fraction is one over the driven wheel count, so the product is a mean: wheels at 20 and 22
  // rad/s give 0.5 * 42 = 21.
  const float mean_wheel_speed = drivetrainFraction * sums.angular_velocity;
  Couple(mean_wheel_speed, engine_inertia, total_inertia);
  IntegrateEngineSpeed(*this, engine_in, clutchDragImpulse);

  // Couple must run first: it sets clutchDragImpulse and, with the drive open, moves
  // differentialSpeed to the wheels' mean.
  differentialSpeed = NextDifferentialSpeed(differentialSpeed, wheelImpulse, clutchDragImpulse, ratio, total_inertia);
  deltaDifferentialSpeed = differentialSpeed - mean_wheel_speed;
  // Cleared because DriveWheels adds up each wheel's share; RunGearbox has already used the
  // previous step's values.
  slipRatio = idealSlipRatio = 0;
  DriveWheels(mean_wheel_speed, shaft_inertia);
  UpdateRevLimiterTiming(*this, dt);
}

void Drivetrain::RunAutomaticClutch(const DrivetrainDriverInputs& driver) {
  if (!autoClutch) return;
  const bool pedals_free = driver.clutchInput == 0 && driver.handbrakeInput == 0;
  if (!pedals_free || ratio == 0) engaging = false;  // cut short, it waits for the engage speed again, not idle
  // Reaching engageRPM begins the closing, and the engaging flag lets it continue if the revs then
  // dip. The same flag holds off the opening at disengageRPM below.
  if ((rpm >= engageRPM || engaging) && pedals_free && clutch.GetClutchPosition() != 1 && ratio != 0) {
    EngageClutch();
  }
  if (rpm <= disengageRPM && !engaging) DisengageClutch();
}

void Drivetrain::RunGearbox() {
  const float now = Now();
  // A shift in progress is advanced before the automatic check, so manual shifts are carried
  // through as well.
  if (changingGear) {
    DoGearShifting();
  } else {
    lastShiftTime = 0;
  }
  if (!automatic) return;
  autoClutch = true;
  UpdateShiftLockOut(*this, now);
  // A shift still running blocks a new decision, so the same test after DecideAutomaticShift is
  // true only for a shift that has just begun.
  if (changingGear) return;
  DecideAutomaticShift(*this, {now, rpm, slipRatio, idealSlipRatio, velo, OnGround()});
  if (changingGear) boffsoundPlayed = false;
}

// Impulse and inertia are left as sums in member fields because the wheels load the differential
// together; tread speed becomes a mean, and the summed spin is returned for the caller to average.
Drivetrain::WheelSums Drivetrain::SumDrivenWheels() {
  WheelSums sums;
  wheelImpulse = 0;
  rotationalInertia = 0;
  float tread_speed = 0;
  for (const platform::Handle<Wheel>& handle : poweredWheels) {
    const Wheel* wheel = handle.get();
    if (!wheel) continue;
    wheelImpulse += wheel->wheelImpulse;
    sums.angular_velocity += wheel->angularVelocity;
    rotationalInertia += wheel->rotationalInertia;
    tread_speed += wheel->wheelTireVelo;
  }
  wheelTireVelo = drivetrainFraction * tread_speed;
  return sums;
}

void Drivetrain::Couple(float mean_wheel_speed, float engine_inertia, float total_inertia) {
  // A zero ratio must not reach GetDragImpulse, which divides by it.
  if (ratio != 0 && clutch.GetClutchPosition() != 0) {
    // std::clamp passes not-a-number through, so a bad wheel impulse would spread into the drag
    // impulse and on to the engine speed.
    if (std::isnan(wheelImpulse)) wheelImpulse = 0;
    clutchDragImpulse = clutch.GetDragImpulse(engineAngularVelo, clutchSpeed, engine_inertia, total_inertia, ratio,
                                              wheelImpulse, netTorqueImpulse, StepLength());
    return;
  }
  clutchDragImpulse = 0;
  // The differential follows the wheels while nothing couples it to the engine, so a later
  // engagement starts from the road's speed.
  differentialSpeed = mean_wheel_speed;
  if (autoClutch) DisengageClutch();
  // With nothing to drive, the engine's torque twists the body about the crankshaft.
  if (body) body->AddTorque(-engineOrientation * std::clamp(netTorque, -kMaxReactionTorque, kMaxReactionTorque));
}

void Drivetrain::DriveWheels(float mean_wheel_speed, float shaft_inertia) {
  const float dt = StepLength();
  for (const platform::Handle<Wheel>& handle : poweredWheels) {
    Wheel* wheel = handle.get();
    if (!wheel) continue;
    // The cap comes before the locking impulse, which therefore works from the limited spin.
    if (revLimiter) wheel->angularVelocity = RevLimitedWheelSpeed(wheel->angularVelocity, maxRPM, ratio);
    lockingTorqueImpulse =
        LockingTorqueImpulse(mean_wheel_speed, wheel->angularVelocity, differentialLockCoefficient, dt);
    wheel->lockingTorqueImpulse = lockingTorqueImpulse;
    wheel->drivetrainInertia =
        WheelDrivetrainInertia(shaft_inertia, ratio, drivetrainFraction, clutch.GetClutchPosition());
    // All driven wheels get the same change, which preserves their differences in a turn: a change
    // of 0.5 moves 20 and 22 rad/s to 20.5 and 22.5.
    wheel->angularVelocity += deltaDifferentialSpeed;
    slipRatio += drivetrainFraction * wheel->slipRatio;
    idealSlipRatio += drivetrainFraction * wheel->idealSlipRatio;
  }
}

}  // namespace talvyn
