#pragma once
// One wheel of a car: suspension, ground contact, tyre forces and wheel spin. It sits on a child object of the
// car root (which carries the body, CarDynamics, Drivetrain, Axles and the car controller). Its fields are
// public: the drivetrain, the driving aids, the garage and online play read and write them between steps.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <memory>
#include <vector>

#include "platform/physics/layers.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "vehicle/tyre/tyre_coefficients.h"
#include "vehicle/wheel/wheel_effects.h"

namespace platform {
class Object;
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace platform

namespace talvyn {

class Axles;
class CarDynamics;
class Drivetrain;
class PhysicMaterials;

enum class WheelPos { FRONT_LEFT = 0, FRONT_RIGHT = 1, REAR_LEFT = 2, REAR_RIGHT = 3 };

const char* WheelPosName(WheelPos pos);
inline bool IsFront(WheelPos pos) { return pos == WheelPos::FRONT_LEFT || pos == WheelPos::FRONT_RIGHT; }

class Wheel : public platform::Component {
 public:
  // Start order of a car: Upgradable -40, Wheel -30, CarDynamics -20, Drivetrain -10 (the wheel's set-up must
  // stand before the body reads its wheels, and the body before the drivetrain). Axles (-60) and the car
  // controller (-50) wake first.
  static constexpr int kExecutionOrder = -30;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  // Tyre stiffness and damping from radius, rim radius, width, pressure and mass.
  void SetTireStiffness();
  // Re-reads modelTransform after the garage replaced the model.
  void UpdateModelTransform();
  // Shows or hides every mesh under the caliper model.
  void ShowCaliper(bool show);
  // This wheel's share of the body mass, kg.
  float CalculateFractionalMass() const;
  // Reaction impulse of the wheel that the drivetrain reads back.
  static float CalcWheelImpulse(float frictionImpulse, float roadImpulse, float inertia, float angularVelocity);

  // Tyre model: forces and ideal-slip tables.
  float CalcLongitudinalForce(float Fz, float slipRatio);
  float CalcLateralForce(float Fz, float slipAngle, float inclination);
  float CalcAligningForce(float Fz, float slipAngle, float inclination);
  glm::vec3 CalcForces(float Fz);
  void CalculateIdealSlipRatioIdealSlipAngle(int tablesize);
  void FindIdealSlipRatioIdealSlipAngle(float load, int i, int iterations);
  void LookupIdealSlipRatioIdealSlipAngle(float load);

  // Stages of the step and the frame.
  float TireForce();
  float SuspensionForce(float compression);
  float BumpStopForce(float overTravel);
  glm::vec3 RoadForce(float normalForce, glm::vec3 groundNormal);
  void CalcSkidmarks();
  void CalcSkidSmoke();
  void CalcWheelMovement(float frameTime);

  // --- Fields, in declaration order ---
  WheelPos wheelPos = WheelPos::FRONT_LEFT;                  // set for the four main wheels by Axles
  std::shared_ptr<platform::PhysicMaterial> physicMaterial;  // ground material of the last step
  platform::Handle<platform::Object> model;                  // visible wheel model
  platform::Handle<platform::Object> caliperModel;           // brake caliper, optional
  bool showForces = false;
  bool isPowered = false;  // driven by the drivetrain
  float relaxLong = 0;     // stiffness-based relaxation lengths of the last force evaluation
  float relaxLat = 0;
  float tireDeflection = 0;             // radial, m
  float lateralTireDeflection = 0;      // m
  float lateralTireStiffness = 0;       // N/m
  float longitudinalTireStiffness = 0;  // N/m
  float overTurningMoment = 0;          // N·m, from the lateral deflection
  float pressure = 200;                 // kPa
  float optimalPressure = 200;          // kPa of full grip
  bool tirePuncture = false;            // runs on the rim
  float pressureFactor = 0;             // pressure / optimal, at least 0.5
  bool rimScraping = false;
  float verticalTireStiffness = 0;  // N/m
  float tireDampingRate = 0;        // N·s/m
  bool tirePressureEnabled = true;  // tyre deflection and pressure model on
  float cos = 0;                    // ground normal · suspension axis
  float differentialSlipRatio = 0;  // transient slip state
  float tanSlipAngle = 0;
  float deltaRatio1 = 0;
  float deltaAngle1 = 0;
  float localScale = 0;              // 1 / (root scale y × wheel scale y)
  float lateralSlipVelo = 0;         // m/s
  float longitunalSlipVelo = 0;      // m/s
  std::vector<float> slipRatio_hat;  // ideal slip ratio at 0.5 × (i + 1) kN
  std::vector<float> slipAngle_hat;  // ideal slip angle (degrees) at 0.5 × (i + 1) kN
  glm::vec3 force{0};
  glm::vec3 totalForce{0};     // longitudinal plus lateral tyre force, N
  glm::vec3 pos{0};            // wheel centre in the world
  glm::vec3 modelPosition{0};  // model position in the world
  float Fx = 0;                // N
  float maxFy = 0;             // peak of the longitudinal curve (the letters are crossed on purpose)
  float Fy = 0;                // N
  float maxFx = 0;             // peak of the lateral curve
  float Mz = 0;                // N·m
  float maxMz = 0;
  glm::vec3 latForce{0};
  glm::vec3 longForce{0};
  platform::LayerMask layerMask = 0;  // layers the ground ray may hit
  bool onGroundDown = false;
  platform::RaycastHit hitDown;
  float originalMass = 0;         // kg, mass after start
  float mass = 50;                // kg
  float radius = 0.34f;           // m
  float rimRadius = 0;            // m; 0 means 0.735 × radius
  float sidewallHeight = 0;       // m
  float width = 0.2f;             // m
  float suspensionTravel = 0.2f;  // m
  float suspensionRate = 20000;   // N/m
  float bumpRate = 4000;          // N·s/m
  float reboundRate = 4000;       // N·s/m
  float fastBumpFactor = 0.3f;    // damper factor above the transition speed
  float fastReboundFactor = 0.3f;
  float rotationalInertia = 0;        // kg·m², raised at start
  float totalRotationalInertia = 0;   // with the drivetrain's share
  float brakeFrictionTorque = 1500;   // N·m at full brake, doubled in the step
  float handbrakeFrictionTorque = 0;  // N·m at full handbrake
  float rollingResistanceTorque = 0;  // N·m
  float rollingFrictionCoefficient = 0.018f;
  float totalFrictionTorque = 0;         // N·m
  float totalFrictionTorqueImpulse = 0;  // N·m·s
  float frictionAngularDelta = 0;        // rad/s
  float staticFrictionCoefficient = 1;
  float gripMaterial = 1;
  float sidewaysGripFactor = 1;
  float forwardGripFactor = 1;
  float gripPressure = 1;
  float gripSlip = 0;
  float gripVelo = 0;
  float m_gripMaterial = 0;     // grip multiplier of the step
  float maxSteeringAngle = 33;  // degrees; negative on rear axles
  TireCoefficientsA a = kBaseA;
  TireCoefficientsB b = kBaseB;
  TireCoefficientsC c = kBaseC;
  platform::Handle<CarDynamics> cardynamics;
  platform::Handle<Drivetrain> drivetrain;
  platform::Handle<PhysicMaterials> physicMaterials;
  platform::Handle<Axles> axles;
  platform::Handle<platform::Transform> myTransform;
  float wheelFrictionTorque = 0.5f;  // bearing friction, N·m
  float lockingTorqueImpulse = 0;    // drivetrain impulse onto the wheel this step, N·m·s
  float roadTorqueImpulse = 0;       // N·m·s
  float drivetrainInertia = 0;       // kg·m²
  float brake = 0;                   // 0 … 1
  float handbrake = 0;               // 0 … 1
  float steering = 0;                // −1 … 1
  float deltaSteering = 0;
  float antiRollBarForce = 0;  // N
  float wheelImpulse = 0;      // reaction impulse for the drivetrain, N·m·s
  float angularVelocity = 0;   // rad/s
  float oldAngularVelocity = 0;
  float slipVelo = 0;           // m/s
  float slipVeloSmoke = 0;      // m/s
  float slipVeloThreshold = 2;  // m/s, marks and smoke above it
  float slipRatio = 0;
  float slipAngle = 0;  // degrees
  float longitudinalSlip = 0;
  float lateralSlip = 0;
  float idealSlipRatio = 0;
  float idealSlipAngle = 0;
  float slipSkidAmount = 0;
  int slipSmokeAmount = 0;
  float compression = 0;    // m, 0 … suspensionTravel
  float overTravel = 0;     // m, negative inside the travel
  float wheelTireVelo = 0;  // tread speed, m/s
  float wheelRoadVelo = 0;  // road speed along the wheel, m/s
  float absRoadVelo = 0;
  float dampAbsRoadVelo = 0;
  float wheelRoadVeloLat = 0;
  glm::vec3 wheelVelo{0};  // body velocity at the wheel centre
  glm::vec3 groundNormal{0};
  float rotation = 0;     // spin angle of the model, rad
  float normalForce = 0;  // N
  float suspensionForce = 0;
  float tireForce = 0;
  float bumpStopForce = 0;
  float springForce = 0;
  float criticalDamping = 0;
  float radialDampingRatio = 0;
  float normalVelocity = 0;
  float oldNormalVelocity = 0;
  float deltaVelocity = 0;
  float accel = 0;
  float nextVelocity = 0;
  float nextCompression = 0;
  float deflectionVelocity = 0;
  float inclination = 0;  // degrees, ±15
  float camber = 0;       // degrees, negated on right wheels
  glm::quat camberRotation{0, 0, 0, 0};
  float deltaCamber = 0;
  float inclination_sin = 0;
  float inclination_rad = 0;
  float roadDistance = 0;  // m
  float springLength = 0;  // m
  float radiusLoaded = 0;  // m
  glm::vec3 roadForce{0};
  glm::vec3 up{0};
  glm::vec3 right{0};
  glm::vec3 forwardNormal{0};
  glm::vec3 rightNormal{0};
  glm::quat localRotation{1, 0, 0, 0};
  int lastSkid = -1;
  platform::Handle<platform::Rigidbody> body;
  platform::Handle<platform::Transform> trs;
  platform::Handle<platform::Transform> modelTransform;
  platform::Handle<platform::Transform> caliperModelTransform;
  SkidMarkLayer* skidmarks = nullptr;                    // the scene's skid-mark mesh; it outlives every car
  platform::Handle<platform::ParticleSystem> skidSmoke;  // this wheel's tyre smoke
  bool isSkidSmoke = true;
  int axleWheelsLength = 0;
  int axlesNumber = 0;
  float velo = 0;  // km/h
  float B_ = 0;    // relaxation lengths used in the last step
  float b_ = 0;
  bool onDyno = false;
  bool online = false;
  bool netshadow = false;
  float inverseAngle = 0;
  float inverseK = 0;
  float razval = 0;  // degrees
  float down = 0;    // m
  glm::vec3 wheelOnlinePos{0};
  glm::quat wheelOnlineRot{0, 0, 0, 0};
  glm::vec3 wheelLastOnlinePos{0};
  glm::vec3 wheelNewOnlinePos{0};
  glm::quat wheelLastOnlineRot{0, 0, 0, 0};
  glm::quat wheelNewOnlineRot{0, 0, 0, 0};
  bool wraith_mode = false;
  bool saveWheelModelOnDyno = false;

 private:
  bool Simulated() const { return !netshadow && !wraith_mode; }
  bool DeflectionModelActive() const { return pressure != 0 && tirePressureEnabled && !tirePuncture; }
  float StepScalar() const;     // CarDynamics.fixedTimeStepScalar
  float InvStepScalar() const;  // CarDynamics.invFixedTimeStepScalar
  float StepTime() const;       // s
  void AttachSmoke();
  void UpdateSuspensionAxis();
  // Stages of the physics step.
  void BeginStep();
  void InTheAir();
  void OnTheGround();
  void ApplyPressure();
  void ApplyBumpStop();
  void UpdateSpin();
  void ApplyLateralDeflection();
  void HoldAtStandstill();
  void UpdateSlipSpeeds();
};

}  // namespace talvyn
