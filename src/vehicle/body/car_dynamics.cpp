/*
 * Awake gathers the car's parts and picks the controller; Start then scales the inertia, places
 * the centre of mass and pushes the axle set-up into the wheels. From there each FixedUpdate reads
 * compression, normal force and aligning moment from the wheels, writes anti-roll forces back to
 * them and derives the load figures. The set-up methods reach the wheels through ForEachAxle,
 * which visits nothing when the car has no Axles. Wheels hold copies, so a value changed in an
 * Axle takes effect only after the matching Set method runs again.
 */
#include "vehicle/body/car_dynamics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/math/rounding.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/body/axles.h"
#include "vehicle/body/car_links.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/controller/controller_choice.h"
#include "vehicle/controller/mouse_car_controller.h"
#include "vehicle/gauges/dash_board.h"
#include "vehicle/parts/brake_lights.h"
#include "vehicle/parts/steering_wheel.h"
#include "vehicle/sound/sound_controller.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {

namespace {

constexpr float kReferenceStep = 0.02f;  // s: the step the tuning was made for
// Both name tables are indexed by enum value, so their order must match Controller and Tires.
// SetController also casts an index of this table back to the enum.
constexpr std::array<const char*, 4> kControllerNames = {"axis", "mouse", "mobile", "external"};
constexpr std::array<const char*, 12> kTiresNames = {
    "competition_front", "competition_rear", "supersport_front", "supersport_rear", "sport_front", "sport_rear",
    "touring_front",     "touring_rear",     "offroad_front",    "offroad_rear",    "truck_front", "truck_rear"};

SkidMarkLayer* FindSkidMarks(const platform::World& world) {
  const platform::Object* holder = world.Find("Skidmarks");
  if (!holder) return nullptr;
  for (const auto& component : holder->components()) {
    if (auto* layer = dynamic_cast<SkidMarkLayer*>(component.get())) return layer;
  }
  return nullptr;
}

// Mean normal force of an axle's wheels; 0 for an axle without wheels.
float MeanNormalForce(const Axle& axle) {
  float sum = 0;
  int count = 0;
  for (const auto& wheel : axle.wheels) {
    // An empty handle is left out of the count as well as the sum, so it does not pull the mean
    // down.
    if (!wheel) continue;
    sum += wheel->normalForce;
    ++count;
  }
  return count > 0 ? sum / static_cast<float>(count) : 0;
}

}  // namespace

const char* CarDynamics::ControllerName(Controller controller) {
  return kControllerNames[static_cast<std::size_t>(controller)];
}

const char* CarDynamics::TiresName(Tires tires) { return kTiresNames[static_cast<std::size_t>(tires)]; }

float CarDynamics::RoundTo(float value, int precision) {
  return static_cast<float>(platform::RoundToDecimals(value, precision));
}

void CarDynamics::Awake() {
  skidmarks = FindSkidMarks(world());
  body = GetComponent<platform::Rigidbody>();
  // Read before a marker can move the centre of mass; PlaceCenterOfMass measures deltaCenterOfMass
  // from this value.
  if (body) originalCenterOfMass = body->centerOfMass();
  myTransform = transform();
  FindCarParts();
  // Must follow FindCarParts, because SetController hands the chosen controller to brakeLights and
  // steeringWheel, which would still be empty before it.
  SetController(ControllerName(controller));
  axles = GetComponent<Axles>();
  const std::size_t wheels = axles ? axles->allWheels.size() : 0;
  invAllWheelsLength = 1 / static_cast<float>(wheels);
  UpdateStepScalars();
}

void CarDynamics::FindCarParts() {
  const platform::Object& root = object();
  drivetrain = FindDrivetrain(root);
  axisCarController = FindAxisCarController(root);
  mouseCarcontroller = root.GetComponent<MouseCarController>();
  brakeLights = root.GetComponent<BrakeLights>();
  dashBoard = root.GetComponentInChildren<DashBoard>();
  steeringWheel = root.GetComponentInChildren<SteeringWheel>();
  soundController = root.GetComponent<SoundController>();
}

// The brake lamps follow whichever controller drives; the steering-wheel model turns with the player's
// controller only, also while the mouse drives.
void CarDynamics::HandControllerToLampsAndWheel() {
  if (brakeLights) brakeLights->carController = carController;
  if (steeringWheel) steeringWheel->ax = axisCarController;
}

void CarDynamics::UpdateStepScalars() {
  // A 0.01 s step gives 2 here and 0.5 for the inverse. FixedUpdate repeats this, so a change of
  // the fixed step is picked up while driving.
  fixedTimeStepScalar = kReferenceStep / world().time().fixedDeltaTime;
  invFixedTimeStepScalar = 1 / fixedTimeStepScalar;
}

// An exact match with a controller name selects it. An unknown name falls out of the loop and
// leaves the current controller in place.
void CarDynamics::SetController(std::string_view name) {
  for (std::size_t i = 0; i < kControllerNames.size(); ++i) {
    if (name != kControllerNames[i]) continue;
    controller = static_cast<Controller>(i);
    UseController(*this, controller);
    HandControllerToLampsAndWheel();
    return;
  }
}

void CarDynamics::Start() {
  if (IsNetShadow(object()) || !body) return;
  // The factor multiplies the tensor the body has now, so running this line twice would apply it
  // twice.
  body->SetInertiaTensor(body->inertiaTensor() * inertiaFactor);
  ForEachAxle([](Axle& axle, AxleKind) { axle.oldCamber = axle.camber; });
  SetCenterOfMass();
  SetWheelsParams();
  SetBrakes();
  SetTiresType();
  // Taken after SetCenterOfMass, which has just filled the three positions from the marker.
  xlocalPosition_orig = xlocalPosition;
  ylocalPosition_orig = ylocalPosition;
  zlocalPosition_orig = zlocalPosition;
}

void CarDynamics::SetCenterOfMass() { PlaceCenterOfMass(nullptr); }

void CarDynamics::SetCenterOfMass(glm::vec3 p) { PlaceCenterOfMass(&p); }

// Keeps the marker and the body in agreement. A given point goes to both; without one, an existing
// marker sets the body, while a newly created marker takes the body's current centre.
// deltaCenterOfMass changes only when the marker already existed.
void CarDynamics::PlaceCenterOfMass(const glm::vec3* p) {
  if (!centerOfMass) {
    platform::Object& cog = world().CreateObject("COG", &transform().root());
    centerOfMassObject = cog;
    centerOfMass = cog.transform();
    if (p) {
      centerOfMass->SetLocalPosition(*p);
      body->SetCenterOfMass(*p);
    } else {
      centerOfMass->SetLocalPosition(body->centerOfMass());
    }
  } else {
    if (p) {
      centerOfMass->SetLocalPosition(*p);
      body->SetCenterOfMass(*p);
    } else {
      body->SetCenterOfMass(centerOfMass->localPosition());
    }
    deltaCenterOfMass = originalCenterOfMass - centerOfMass->localPosition();
  }
  const glm::vec3 marker = centerOfMass->localPosition();
  xlocalPosition = marker.x;
  ylocalPosition = marker.y;
  zlocalPosition = marker.z;
}

void CarDynamics::FixedUpdate() {
  if (IsNetShadow(object()) || !body) return;
  // Applied again in each step, so moving the marker while driving moves the centre of mass too.
  if (centerOfMass) body->SetCenterOfMass(centerOfMass->localPosition());
  UpdateStepScalars();
  velo = std::fabs(transform().InverseTransformDirection(body->velocity()).z);
  if (!axles) return;
  UpdateAntiRollBars();
  UpdateLoadSplit();
  UpdateForceFeedback();
}

void CarDynamics::UpdateAntiRollBars() {
  ForEachAxle([this](Axle& axle, AxleKind) {
    if (!axle.leftWheel || !axle.rightWheel) return;
    // The more compressed side gets the positive force and the other its opposite: a left
    // compression greater by 0.05 at a rate of 10000 gives 500 on the left and -500 on the right.
    const float f = (axle.leftWheel->compression - axle.rightWheel->compression) * axle.antiRollBarRate;
    axle.leftWheel->antiRollBarForce = f;
    axle.rightWheel->antiRollBarForce = -f;
    antiRollBarForce = f;
  });
}

void CarDynamics::UpdateLoadSplit() {
  normalForceF = MeanNormalForce(axles->frontAxle);
  normalForceR = MeanNormalForce(axles->rearAxle);
  // With no load on either axle, as in a jump, the last split is kept instead of dividing by zero.
  // Loads of 3000 and 2000 N give 0.6.
  if (normalForceF + normalForceR != 0) {
    frontRearWeightRepartition = RoundTo(normalForceF / (normalForceF + normalForceR), 2);
  }
  const float quarterWeight = body->mass() * -world().physics().gravity().y / 4;
  // The marker's z shifts the static load: at 0.1 with 1200 kg and gravity -9.81, the quarter
  // weight of 2943 N becomes about 3237 N in front and 2649 N behind, so factor2 is about 1.22.
  frontnforce = (1 + zlocalPosition) * quarterWeight;
  backnforce = (1 - zlocalPosition) * quarterWeight;
  // An unloaded rear axle keeps the previous ratio, so the slip factor below still gets a finite
  // input.
  if (normalForceR != 0) factor1 = normalForceF / normalForceR;
  if (backnforce != 0) factor2 = frontnforce / backnforce;
  const SlipFactorTerms terms = RearSlipFactor(factor1, factor2);
  factor3 = terms.factor3;
  deltaFactor = terms.deltaFactor;
  factor = terms.factor;
}

CarDynamics::SlipFactorTerms CarDynamics::RearSlipFactor(float measured, float statical) {
  SlipFactorTerms terms;
  // Measured 1.5 against static 1.2 gives factor3 = 1.15, deltaFactor = 0.35 and factor = 0.8. A
  // deviation in either direction lowers the factor, down to the 0.25 limit.
  terms.factor3 = statical + (1 - statical) * 0.25f;
  terms.deltaFactor = std::fabs(measured - terms.factor3);
  terms.factor = std::clamp(terms.factor3 - terms.deltaFactor, 0.25f, 1.0f);
  return terms;
}

void CarDynamics::UpdateForceFeedback() {
  forceFeedback = 0;
  if (!enableForceFeedback) return;
  float sum = 0;
  int steered = 0;
  for (const auto& wheel : axles->allWheels) {
    // Wheels that cannot steer are left out, so they do not dilute the mean. SetWheelsParams
    // supplies the angle tested here.
    if (!wheel || wheel->maxSteeringAngle == 0) continue;
    sum += wheel->Mz;
    ++steered;
  }
  if (steered > 0) forceFeedback = sum / static_cast<float>(steered);
}

void CarDynamics::SetWheelsParams() {
  // The 2 stands for the front and rear axles, which are counted even when they hold no wheels.
  const int axlesNumber = axles ? static_cast<int>(axles->otherAxles.size()) + 2 : 0;
  ForEachAxle([axlesNumber](Axle& axle, AxleKind kind) {
    for (const auto& handle : axle.wheels) {
      Wheel* wheel = handle.get();
      if (!wheel) continue;
      wheel->sidewaysGripFactor = axle.sidewaysGripFactor;
      wheel->forwardGripFactor = axle.forwardGripFactor;
      wheel->suspensionTravel = axle.suspensionTravel;
      wheel->suspensionRate = axle.suspensionRate;
      wheel->bumpRate = axle.bumpRate;
      wheel->reboundRate = axle.reboundRate;
      wheel->fastBumpFactor = axle.fastBumpFactor;
      wheel->fastReboundFactor = axle.fastReboundFactor;
      wheel->pressure = axle.tiresPressure;
      wheel->optimalPressure = axle.optimalTiresPressure;
      wheel->SetTireStiffness();
      // The sign flip makes a positive rear angle steer the rear wheels opposite to the front
      // ones; other axles keep the sign they were given.
      wheel->maxSteeringAngle = kind == AxleKind::kRear ? -axle.maxSteeringAngle : axle.maxSteeringAngle;
      wheel->axleWheelsLength = static_cast<int>(axle.wheels.size());
      wheel->axlesNumber = axlesNumber;
      // Axles assigns wheelPos only on the front and rear axles, so on the others the right wheel
      // is recognised by comparing handles.
      const bool rightWheel = kind == AxleKind::kFront  ? wheel->wheelPos == WheelPos::FRONT_RIGHT
                              : kind == AxleKind::kRear ? wheel->wheelPos == WheelPos::REAR_RIGHT
                                                        : axle.rightWheel == wheel;
      const float side = rightWheel ? -1.0f : 1.0f;
      // Camber is mirrored across the car: an axle value of 2 becomes 2 on the left wheel and -2
      // on the right.
      wheel->camber = side * axle.camber;
      wheel->deltaCamber = side * axle.deltaCamber;
    }
  });
}

void CarDynamics::SetBrakes() {
  frontRearBrakeBalance = std::clamp(frontRearBrakeBalance, 0.0f, 1.0f);
  frontRearHandBrakeBalance = std::clamp(frontRearHandBrakeBalance, 0.0f, 1.0f);
  ForEachAxle([this](Axle& axle, AxleKind kind) {
    float brakeShare = 1;
    float handShare = 1;
    if (kind == AxleKind::kFront) {
      // The favoured axle keeps its full torque and only the other is reduced. A balance of 0.65
      // gives shares of 1 in front and 0.7 at the rear, so 1500 N·m becomes 1500 and 1050; 0.5
      // gives both the full torque. Other axles stay at 1.
      brakeShare = 2 * std::min(frontRearBrakeBalance, 0.5f);
      handShare = 2 * std::min(frontRearHandBrakeBalance, 0.5f);
    } else if (kind == AxleKind::kRear) {
      brakeShare = 2 * std::min(1 - frontRearBrakeBalance, 0.5f);
      handShare = 2 * std::min(1 - frontRearHandBrakeBalance, 0.5f);
    }
    for (const auto& wheel : axle.wheels) {
      if (!wheel) continue;
      wheel->brakeFrictionTorque = brakeShare * axle.brakeFrictionTorque;
      wheel->handbrakeFrictionTorque = handShare * axle.handbrakeFrictionTorque;
    }
  });
}

void CarDynamics::SetTiresType() {
  ForEachAxle([this](Axle& axle, AxleKind) {
    for (const auto& wheel : axle.wheels) {
      if (wheel) LoadTiresData(*wheel, TiresName(axle.tires));
    }
  });
}

float CarDynamics::GetCentrifugalAccel() const {
  if (!axles || !body) return 0;
  float sum = 0;
  for (const auto& wheel : axles->allWheels) {
    // The sum builds up the mean Fy over the wheel count taken in Awake. Four wheels at 3000 N on
    // a 1200 kg car give 3000 / 1200 = 2.5.
    if (wheel) sum += wheel->Fy * invAllWheelsLength;
  }
  return sum / body->mass();
}

// Visits the front axle, the rear axle, then the others in list order, so antiRollBarForce ends
// with the value of the last axle that has both wheels.
template <class Visit>
void CarDynamics::ForEachAxle(Visit visit) {
  if (!axles) return;
  visit(axles->frontAxle, AxleKind::kFront);
  visit(axles->rearAxle, AxleKind::kRear);
  for (Axle& axle : axles->otherAxles) visit(axle, AxleKind::kOther);
}

}  // namespace talvyn
