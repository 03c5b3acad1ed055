#pragma once
// The body component on the root of every car: wires the car's parts together, places the centre of mass,
// feeds the anti-roll bars, measures the front/rear load split (and from it the rear slip-angle factor of the
// tyres), splits the brakes between the axles and copies each axle's set-up into its wheels.

#include <glm/glm.hpp>

#include <string_view>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Object;
class Rigidbody;
class Transform;
}  // namespace platform

namespace talvyn {

class AxisCarController;
class Axles;
class BrakeLights;
class CarController;
class DashBoard;
class Drivetrain;
class MouseCarController;
class SkidMarkLayer;
class SoundController;
class SteeringWheel;
class Wheel;

class CarDynamics : public platform::Component {
 public:
  // Wake order of a car: Axles -60, the car controller -50, then the rest. Start order: Upgradable -40,
  // Wheel -30, CarDynamics -20, Drivetrain -10.
  static constexpr int kExecutionOrder = -20;

  enum class Controller { axis = 0, mouse = 1, mobile = 2, external = 3 };
  enum class Tires {
    competition_front = 0,
    competition_rear = 1,
    supersport_front = 2,
    supersport_rear = 3,
    sport_front = 4,
    sport_rear = 5,
    touring_front = 6,
    touring_rear = 7,
    offroad_front = 8,
    offroad_rear = 9,
    truck_front = 10,
    truck_rear = 11,
  };
  static const char* ControllerName(Controller controller);
  static const char* TiresName(Tires tires);

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  void SetController(std::string_view name);
  void SetCenterOfMass();
  void SetCenterOfMass(glm::vec3 p);
  void SetWheelsParams();
  void SetBrakes();
  void SetTiresType();
  // Copies the coefficient set named `tires` into the wheel and rebuilds its ideal-slip tables.
  void LoadTiresData(Wheel& w, std::string_view tires);
  float GetCentrifugalAccel() const;
  static float RoundTo(float value, int precision);
  // The rear slip-angle factor from the measured and the static front/rear load ratios, with its two
  // intermediate values.
  struct SlipFactorTerms {
    float factor3 = 0;      // the static ratio drawn a quarter of the way toward an even split
    float deltaFactor = 0;  // how far the measured ratio lies from it
    float factor = 1;
  };
  static SlipFactorTerms RearSlipFactor(float measured, float statical);

  // --- Fields, in declaration order ---
  float frontnforce = 0;  // static load estimates, N
  float backnforce = 0;
  float factor1 = 0;      // measured front/rear load ratio
  float factor2 = 0;      // static front/rear load ratio
  float factor3 = 0;      // the static ratio drawn toward an even split
  float deltaFactor = 0;  // the measured ratio's distance from factor3
  // Rear slip-angle factor, 0.25 … 1. It starts at 1, its value for an even load split: the wheels may step
  // before the body first measures it, and 0 would divide their rear slip angle by zero.
  float factor = 1;
  float velo = 0;  // forward speed, m/s, absolute
  Controller controller = Controller::axis;
  platform::Handle<CarController> carController;
  platform::Handle<AxisCarController> axisCarController;
  platform::Handle<MouseCarController> mouseCarcontroller;
  platform::Handle<Drivetrain> drivetrain;
  platform::Handle<BrakeLights> brakeLights;
  platform::Handle<DashBoard> dashBoard;
  platform::Handle<SteeringWheel> steeringWheel;
  platform::Handle<SoundController> soundController;
  platform::Handle<Axles> axles;
  float transitionDamperVelo = 0.3f;                   // m/s, where the fast damper factors begin
  platform::Handle<platform::Transform> centerOfMass;  // marker child; "COG" is created when missing
  platform::Handle<platform::Object> centerOfMassObject;
  glm::vec3 deltaCenterOfMass{0};
  glm::vec3 originalCenterOfMass{0};
  platform::Handle<platform::Transform> myTransform;
  float dampAbsRoadVelo = 8;  // m/s, lowest speed of the tyre relaxation
  float inertiaFactor = 1;
  float frontRearWeightRepartition = 0.5f;  // front share of the load
  float frontRearBrakeBalance = 0.65f;      // front share of the brake, 0 … 1
  float frontRearHandBrakeBalance = 0;      // front share of the handbrake, 0 … 1
  bool enableForceFeedback = false;
  float forceFeedback = 0;  // mean aligning moment of the steered wheels, N·m
  bool tridimensionalTire = false;
  float airDensity = 1.2041f;          // kg/m³
  SkidMarkLayer* skidmarks = nullptr;  // the scene's skid-mark mesh; it outlives every car
  float xlocalPosition = 0;
  float xlocalPosition_orig = 0;
  float zlocalPosition = 0;
  float zlocalPosition_orig = 0;
  float ylocalPosition = 0;
  float ylocalPosition_orig = 0;
  float normalForceR = 0;  // mean normal force of the rear wheels, N
  float normalForceF = 0;
  float antiRollBarForce = 0;        // N, of the last axle processed
  float fixedTimeStepScalar = 1;     // 0.02 s / fixed step
  float invFixedTimeStepScalar = 1;  // fixed step / 0.02 s
  float invAllWheelsLength = 0;
  platform::Handle<platform::Rigidbody> body;
  bool tiresFound = false;

 private:
  enum class AxleKind { kFront, kRear, kOther };
  template <class Visit>
  void ForEachAxle(Visit visit);
  void FindCarParts();
  void HandControllerToLampsAndWheel();
  void UpdateStepScalars();
  void PlaceCenterOfMass(const glm::vec3* p);
  void UpdateAntiRollBars();
  void UpdateLoadSplit();
  void UpdateForceFeedback();
};

}  // namespace talvyn
