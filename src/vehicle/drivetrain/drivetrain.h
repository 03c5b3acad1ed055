#pragma once
// The car's drivetrain: engine, clutch, gearbox, final drive and differential. It reads the driven wheels'
// impulses of the previous step and hands each its drivetrain inertia, locking impulse and spin change.

#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "vehicle/drivetrain/differential.h"
#include "vehicle/drivetrain/driver_inputs.h"
#include "vehicle/drivetrain/engine_fields.h"
#include "vehicle/drivetrain/gearbox.h"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

namespace talvyn {

class Axles;
class FuelTank;
class Wheel;

class Drivetrain : public platform::Component, public EngineFields, public GearboxFields {
 public:
  // Starts last on a car: Upgradable -40, Wheel -30, CarDynamics -20, Drivetrain -10, so that its start-up
  // figures (inertia, shift point, idle, clutch) see the fitted parts and the wheels' set-up.
  static constexpr int kExecutionOrder = -10;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  // The engine's evaluations, as the dynamometer and the garage's parts call them. `factor` is not used.
  float CalcEngineTorque(float factor, float at_rpm);
  float LimitTorqueByNozzles(float curve_torque);
  float CalcEngineFrictionTorque(float factor, float at_rpm) const;
  void CalcengineMaxTorque(float multiplier, bool setMaxTorque);
  void CalcIdleThrottle();
  void CalcValues();
  void StartEngine();
  float GetMaxRPM() const;
  void SetMaxRPMFromPerfomance();
  void SetMaxPRMFromPerfomance();
  float CalcRPMAtSpeedInLastGear(float speed_kmh) const;

  // The controller whose clutch and handbrake the drivetrain reads; the car's first one unless the body
  // chose another.
  void SetDriver(DrivetrainDriver& driver);
  bool Shift(int m_gear);
  bool OnGround() const;
  void SetTransmission(Transmissions chosen);
  void CalcClutchTorque();
  void EngageClutch();
  void DisengageClutch();
  void DoGearShifting();

  Transmissions transmission = Transmissions::RWD;
  std::vector<platform::Handle<Wheel>> poweredWheels;
  float drivetrainFraction = 0.5f;
  float differentialLockCoefficient = 80;
  float drivetrainInertia = 0.02f;   // kg·m², gearbox and shafts
  float rotationalInertia = 0;       // kg·m², the driven wheels' sum
  float clutchMaxTorque = 0;         // N·m
  float throttle = 0;                // written by the controller every step
  float wheelImpulse = 0;            // N·m·s, the driven wheels' road impulses
  float wheelTireVelo = 0;           // m/s, the driven wheels' mean tread speed
  float velo = 0;                    // m/s, forward speed of the body
  float differentialSpeed = 0;       // rad/s
  float deltaDifferentialSpeed = 0;  // rad/s this step
  float clutchSpeed = 0;             // rad/s
  float clutchDragImpulse = 0;       // N·m·s
  float lockingTorqueImpulse = 0;    // N·m·s, of the last driven wheel
  float slipRatio = 0, idealSlipRatio = 0;
  bool netshadow = false;
  // Every active tank on the car's object and below it, when the car woke; may be empty.
  std::vector<platform::Handle<FuelTank>> fuelTanks;
  platform::Handle<Axles> axles;
  platform::Handle<platform::Rigidbody> body;
  platform::Handle<platform::Transform> myTransform;

 private:
  struct WheelSums {
    float angular_velocity = 0;  // rad/s
  };

  DrivetrainDriverInputs ReadDriver() const;
  // Whether some tank still holds fuel; empty for a car without tanks, which never runs dry.
  std::optional<bool> TanksHaveFuel() const;
  float Now() const;
  float StepLength() const;
  void FindGearLayout();
  void StartUpFigures();
  void RunAutomaticClutch(const DrivetrainDriverInputs& driver);
  void RunGearbox();
  WheelSums SumDrivenWheels();
  void Couple(float mean_wheel_speed, float engine_inertia, float total_inertia);
  void DriveWheels(float mean_wheel_speed, float shaft_inertia);

  // The car controller, read through its interface while the component lives.
  platform::Handle<platform::Component> driver_component_;
  const DrivetrainDriver* driver_ = nullptr;
};

}  // namespace talvyn
