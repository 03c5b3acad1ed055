#pragma once
// The base of every car controller. Once per frame it asks the concrete controller for the driver's inputs,
// turns gear requests into shifts and runs the automatic reverse; once per physics step it smooths the
// inputs, runs the driving aids and writes brake, steering and handbrake to the wheels and throttle, starter
// and clutch to the drivetrain. A concrete controller that overrides Awake, Start, Update or FixedUpdate calls
// the base's from its own.

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "vehicle/drivetrain/driver_inputs.h"

namespace platform {
class Rigidbody;
class Transform;
}  // namespace platform

namespace talvyn {

class Axles;
class CarDynamics;
class Drivetrain;
class Wheel;

class CarController : public platform::Component, public DrivetrainDriver {
 public:
  // Wakes after the axles (-60) and before the rest; see CarDynamics for the whole order.
  static constexpr int kExecutionOrder = -50;

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  DrivetrainDriverInputs DrivetrainInputs() const override;

  // The step's pieces, in the order the step runs them.
  void SmoothSteer();
  void smoothThrottle();
  void smoothBrakes();
  void SteerAssistance();
  void DoTCS();
  void DoESP();
  void DoABS();

  std::vector<platform::Handle<Wheel>> allWheels;
  platform::Handle<platform::Transform> myTransform;
  platform::Handle<platform::Rigidbody> body;
  platform::Handle<Drivetrain> drivetrain;
  platform::Handle<CarDynamics> cardynamics;
  platform::Handle<Axles> axles;
  float throttleInput = 0, brakeInput = 0, steerInput = 0, handbrakeInput = 0, clutchInput = 0;
  bool startEngineInput = false;
  bool start_engine = false;  // the ignition key's starter request
  float throttle = 0, brake = 0, steering = 0;
  float oldSteering = 0, deltaSteering = 0, steeringVelo = 0;
  float maxSteer = 1, maxThrottle = 1;
  float maxThrottleInReverse = 1;
  float steerTimer = 0;  // s
  bool brakeKey = false, accelKey = false;
  float velo = 0;     // m/s
  float veloKmh = 0;  // km/h
  bool smoothInput = true;
  float throttleTime = 0.1f, throttleReleaseTime = 0.1f;      // s for a full rise and fall
  float brakesTime = 0.1f, brakesReleaseTime = 0.1f;          // s
  float steerTime = 0.1f, steerReleaseTime = 0.1f;            // s
  float veloSteerTime = 0.05f, veloSteerReleaseTime = 0.05f;  // s per m/s
  float steerCorrectionFactor = 0;
  bool steerAssistance = true;
  float SteerAssistanceMinVelocity = 20;  // km/h
  bool TCS = true, TCSTriggered = false;
  float TCSThreshold = 0, externalTCSThreshold = 0;
  float TCSMinVelocity = 20;  // km/h
  bool ABS = true, ABSTriggered = false;
  float ABSThreshold = 0;
  float ABSMinVelocity = 20;  // km/h
  bool ESP = true, ESPTriggered = false;
  float ESPStrength = 2;      // per radian of drift
  float ESPMinVelocity = 35;  // km/h
  bool reverse = false;
  bool onDyno = false;
  bool debug_steering = false;
  bool netshadow = false;
  bool online = false;

 protected:
  // The driver's inputs of this frame. `targetGear` comes in as 0 and must leave as the wanted gear: the
  // current one when no change is wanted.
  virtual void GetInput(float& throttleInput, float& brakeInput, float& steerInput, float& handbrakeInput,
                        float& clutchInput, bool& startEngineInput, int& targetGear) = 0;

 private:
  bool Idle() const { return netshadow || onDyno; }
  bool AutomaticShiftUnderWay() const;
  void RequestGear(int targetGear);
  void AutomaticReverse();
  void BeginStep(bool& onGround);
  void SmoothInputs();
  void RunAids(bool onGround);
  void LimitEngineThrottle();
  void WriteWheels();
  void WriteDrivetrain();
};

}  // namespace talvyn
