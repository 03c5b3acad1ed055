/*
 * Sets a wheel up and runs its physics step. Awake and Start find the car's parts, fill in missing
 * dimensions and derive the tyre stiffness. FixedUpdate then refreshes the speeds and friction,
 * casts a ray along the suspension axis and takes either the airborne or the ground path. The
 * ground path goes from suspension to normal force, road force and spin, pushes the body, and adds
 * holding forces when the car barely moves. The stages pass their results on through the wheel's
 * fields, so their order is part of the calculation.
 */
#include "vehicle/wheel/wheel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/helpers/t4.h"
#include "platform/log/log.h"
#include "platform/math/rotation.h"
#include "platform/math/vector.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/body/axles.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/body/car_links.h"
#include "vehicle/body/physic_materials.h"
#include "vehicle/wheel/suspension.h"

namespace talvyn {

namespace {

constexpr float kRimShareOfRadius = 0.735f;  // rim radius of a wheel that names none
constexpr float kLowestWheelMass = 50;       // kg at a 0.02 s step
constexpr float kLeftSideTurn = 180;         // degrees: left-side models are turned round
// Layers that are never ground for the wheels' rays.
constexpr int kNotGroundLayers[] = {4, 19, 27};
constexpr float kHoldSpeedSquared = 4;       // (m/s)²: the standstill holds act below 2 m/s
constexpr float kBrakeHoldSpeedSquared = 1;  // (m/s)²: the brake holds act below 1 m/s

// The component of T on the nearest ancestor of `t`, starting at its parent.
template <class T>
T* InAncestors(const platform::Transform& t) {
  // Starting at the parent skips components on the wheel itself; a wheel without a parent gets
  // null.
  return t.parent() ? t.parent()->object().GetComponentInParent<T>() : nullptr;
}

}  // namespace

const char* WheelPosName(WheelPos pos) {
  switch (pos) {
    case WheelPos::FRONT_LEFT:
      return "FRONT_LEFT";
    case WheelPos::FRONT_RIGHT:
      return "FRONT_RIGHT";
    case WheelPos::REAR_LEFT:
      return "REAR_LEFT";
    case WheelPos::REAR_RIGHT:
      return "REAR_RIGHT";
  }
  return "";
}

// The friction impulse takes up the wheel's own angular momentum, but no more than its limit: road
// 2, friction 3, inertia 1 and 5 rad/s give −(2 + 3) = −5. `frictionImpulse` must not be negative,
// since std::clamp needs ordered bounds.
float Wheel::CalcWheelImpulse(float frictionImpulse, float roadImpulse, float inertia, float angularVelocity) {
  return -(roadImpulse + std::clamp(inertia * angularVelocity, -frictionImpulse, frictionImpulse));
}

// The grip multiplier needs a value before the first CalcForces, because the curve functions scale
// their peak by it and ideal-slip tables swept at zero grip would find no peak. Start reads
// netshadow, so it has to be known by then.
void Wheel::Awake() {
  m_gripMaterial = gripMaterial;
  netshadow = IsNetShadow(transform().root().object());
}

void Wheel::Start() {
  // Side.
  const std::string& name = object().name();
  // The side comes from the object's name, not from wheelPos. A name with neither "FR" nor "RR"
  // counts as left and has its model turned round.
  const bool rightSide = name.find("FR") != std::string::npos || name.find("RR") != std::string::npos;
  inverseAngle = rightSide ? 0 : kLeftSideTurn;
  inverseK = inverseAngle > 0 ? -1 : 1;

  const platform::Object& root = transform().root().object();
  if (caliperModel) {
    caliperModelTransform = caliperModel->transform();
  } else {
    platform::log::Info("<color=green>Calipers not set!:</color>{}", root.name());
  }
  online = T4::IsOnline();
  myTransform = transform();
  wheelOnlinePos = glm::vec3(0);
  wheelOnlineRot = glm::quat(0, 0, 0, 0);
  AttachSmoke();

  // The car's parts.
  body = InAncestors<platform::Rigidbody>(transform());
  physicMaterials = InAncestors<PhysicMaterials>(transform());
  if (CarDynamics* car = InAncestors<CarDynamics>(transform())) {
    trs = car->transform();
    cardynamics = car;
    axles = car->GetComponent<Axles>();
    drivetrain = FindDrivetrain(car->object());
  } else {
    trs = transform().root();
  }
  // The model's travel is set in the wheel's axes, which the car's scale and the wheel's own scale both stretch.
  localScale = 1 / (trs->lossyScale().y * transform().localScale().y);
  // Leaving out the layers of the car and of the wheel keeps the ground ray from hitting the
  // vehicle itself. trs must be set by now.
  layerMask = platform::kAllLayers & ~platform::LayerBit(trs->object().layer()) & ~platform::LayerBit(object().layer());
  for (int layer : kNotGroundLayers) layerMask &= ~platform::LayerBit(layer);

  // Tyre and wheel.
  radiusLoaded = radius;
  if (rimRadius == 0) rimRadius = kRimShareOfRadius * radius;
  sidewallHeight = radius - rimRadius;
  // The mass floor follows the step length, 50 kg at 0.02 s and 25 kg at 0.01 s, so cardynamics
  // has to be linked first. The inertia floor uses the raised mass: 0.25 × 50 × 0.34² is about
  // 1.45 kg·m². The step divides by this inertia.
  mass = std::max(mass, kLowestWheelMass * InvStepScalar());
  rotationalInertia = std::max(rotationalInertia, 0.25f * mass * radius * radius);
  originalMass = mass;

  // Model.
  if (onDyno && !saveWheelModelOnDyno) {
    platform::Transform* support = transform().Find("dyno_support");
    // A missing support clears the model on purpose of the next block, which then puts an empty
    // object in its place.
    model = support ? &support->object() : nullptr;
  }
  if (!model) {
    platform::Object& empty = world().CreateObject("temp_model", &transform());
    empty.transform().SetLocalPositionAndRotation(glm::vec3(0), glm::quat(1, 0, 0, 0));
    model = empty;
    platform::log::Warning("Travik: wheel model in {} is missing. Using empty object ({})", WheelPosName(wheelPos),
                           trs->object().name());
  }
  modelTransform = model->transform();

  if (!netshadow) {
    skidmarks = cardynamics ? cardynamics->skidmarks : nullptr;
    UpdateSuspensionAxis();
    SetTireStiffness();
  }
}

// Smoke is optional: without the template skidSmoke stays unset. The effect sits one radius below
// the wheel centre, at the height of the contact patch.
void Wheel::AttachSmoke() {
  constexpr const char* kSmokeTemplate = "Effects/TireSmoke";
  if (!world().resources().FindTemplate(kSmokeTemplate)) return;
  const glm::vec3 at = transform().position() - platform::kUp * radius;
  platform::Object* smoke = world().Instantiate(kSmokeTemplate, at, transform().rotation(), &transform());
  if (smoke) skidSmoke = smoke->GetComponent<platform::ParticleSystem>();
}

void Wheel::ShowCaliper(bool show) {
  if (!caliperModel) return;
  for (platform::MeshRenderer* renderer : caliperModel->GetComponentsInChildren<platform::MeshRenderer>(true)) {
    renderer->SetEnabled(show);
  }
}

// Run this again after changing a dimension, the mass or a pressure. OnTheGround zeroes the three
// stiffnesses while the deflection model is off, and this call restores them from the present
// values.
void Wheel::SetTireStiffness() {
  const suspension::TireStiffness s =
      suspension::TireStiffnessOf(radius, rimRadius, width, pressure, optimalPressure, mass);
  verticalTireStiffness = s.vertical;
  criticalDamping = s.criticalDamping;
  tireDampingRate = s.damping;
  radialDampingRatio = suspension::kRadialDampingRatio;
  sidewallHeight = radius - rimRadius;
  lateralTireStiffness = s.lateral;
  longitudinalTireStiffness = s.longitudinal;
}

void Wheel::UpdateModelTransform() {
  if (model) modelTransform = model->transform();
}

// With 1200 kg, a front share of 0.55 and two wheels per axle, a front wheel carries 330 kg and a
// rear wheel 270 kg.
float Wheel::CalculateFractionalMass() const {
  float r = cardynamics ? cardynamics->frontRearWeightRepartition : 0.5f;
  // A share of 0 or 1 would leave one axle without any load, so it is read as an even split.
  if (r == 0 || r == 1) r = 0.5f;
  const float bodyMass = body ? body->mass() : 0;
  const bool front = IsFront(wheelPos);
  const std::size_t count = axles ? (front ? axles->frontAxle.wheels.size() : axles->rearAxle.wheels.size()) : 1;
  const float share = front ? r : 1 - r;
  return share / static_cast<float>(std::max<std::size_t>(count, 1)) * bodyMass;
}

float Wheel::StepScalar() const { return cardynamics ? cardynamics->fixedTimeStepScalar : 1; }

float Wheel::InvStepScalar() const { return cardynamics ? cardynamics->invFixedTimeStepScalar : 1; }

float Wheel::StepTime() const { return world().time().fixedDeltaTime; }

void Wheel::UpdateSuspensionAxis() {
  if (camber == 0) {
    up = transform().up();
  } else if (deltaCamber != 0) {
    camberRotation = platform::AngleAxis(-camber, forwardNormal);
    up = camberRotation * transform().up();
  }
}

void Wheel::FixedUpdate() {
  // The stages below use the body without a check, so a wheel without one must stop here.
  if (!Simulated() || !body) return;
  BeginStep();
  // The ray reaches as far as the fully extended wheel, 0.2 + 0.34 = 0.54 m with the default
  // sizes. radiusLoaded still has the value of the previous step.
  onGroundDown = world().physics().Raycast(pos, -up, hitDown, suspensionTravel + radiusLoaded, layerMask);
  if (!onGroundDown) {
    InTheAir();
    return;
  }
  OnTheGround();
}

void Wheel::BeginStep() {
  velo = (cardynamics ? cardynamics->velo : 0) * 3.6f;
  pos = transform().position();
  UpdateSuspensionAxis();
  modelPosition = modelTransform ? modelTransform->position() : pos;
  wheelVelo = body->GetPointVelocity(pos);
  dampAbsRoadVelo = cardynamics ? cardynamics->dampAbsRoadVelo : 0;
  // Kept before the ground path overwrites normalVelocity; the difference gives the suspension's
  // acceleration.
  oldNormalVelocity = normalVelocity;

  // Friction of the step.
  totalRotationalInertia = rotationalInertia + drivetrainInertia;
  // normalForce is the one of the previous step, as the new one is not known until the suspension
  // has been solved.
  rollingResistanceTorque = normalForce * rollingFrictionCoefficient * radiusLoaded;
  totalFrictionTorque = wheelFrictionTorque + rollingResistanceTorque + 2 * brakeFrictionTorque * brake +
                        2 * handbrakeFrictionTorque * handbrake;
  totalFrictionTorqueImpulse = totalFrictionTorque * StepTime();
  // The most spin that friction can remove in this step. A friction torque of 1500 N·m over 0.02 s
  // on 1.5 kg·m² is worth 20 rad/s.
  frictionAngularDelta = totalFrictionTorqueImpulse / totalRotationalInertia;
}

// Clears the contact results so that nothing from the last touch acts in the air, and extends the
// spring fully. With relaxLong and relaxLat at zero, the first force calculation after landing
// starts from the floor lengths.
void Wheel::InTheAir() {
  compression = normalForce = roadTorqueImpulse = wheelImpulse = wheelRoadVeloLat = absRoadVelo = 0;
  wheelTireVelo = wheelRoadVelo = suspensionForce = roadDistance = tireDeflection = lateralTireDeflection = 0;
  relaxLong = relaxLat = 0;
  wheelVelo = roadForce = glm::vec3(0);
  Fx = Fy = idealSlipRatio = idealSlipAngle = slipRatio = slipAngle = longitudinalSlip = lateralSlip = 0;
  slipVelo = slipVeloSmoke = 0;
  rimScraping = false;
  radiusLoaded = radius;
  springLength = suspensionTravel;
  lastSkid = -1;
  const float spin = angularVelocity + lockingTorqueImpulse / totalRotationalInertia;
  // No road torque and no spin filter here: the drivetrain impulse and friction act in full.
  angularVelocity = suspension::AfterFriction(spin, frictionAngularDelta);
}

void Wheel::OnTheGround() {
  const float dt = StepTime();
  cos = glm::dot(hitDown.normal, up);
  groundNormal = hitDown.normal;
  roadDistance = hitDown.distance;

  // Suspension speed.
  constexpr float kFlatGroundCos = 0.99f;
  // Positive means compressing. On ground within about 8 degrees of the suspension axis the speed
  // is taken along the ground normal and projected; on steeper contact it is taken along the axis
  // itself.
  normalVelocity = cos >= kFlatGroundCos ? -glm::dot(wheelVelo, groundNormal) * cos : -glm::dot(wheelVelo, up);
  deltaVelocity = normalVelocity - oldNormalVelocity;
  accel = deltaVelocity / dt;
  // Extrapolates one step ahead: 0.2 m/s before and 0.3 m/s now predict 0.4 m/s. The bump stop
  // uses this to act before the travel is used up.
  nextVelocity = normalVelocity + accel * dt;

  // Must come before the spring length is measured, since a puncture lowers radiusLoaded to the
  // rim.
  ApplyPressure();
  const bool deflectionModel = DeflectionModelActive();
  if (!deflectionModel) springLength = roadDistance - radiusLoaded;
  compression = suspensionTravel - springLength;
  nextCompression = compression + nextVelocity * dt;
  // Taken before the clamp, which would hide the excess: a compression of 0.23 m on 0.2 m of
  // travel leaves 0.03 m here, and only then becomes 0.2 m.
  overTravel = compression - suspensionTravel;
  compression = std::clamp(compression, 0.0f, suspensionTravel);

  if (deflectionModel) {
    tireForce = TireForce();
  } else {
    lateralTireDeflection = deflectionVelocity = tireForce = 0;
    lateralTireStiffness = longitudinalTireStiffness = verticalTireStiffness = 0;
    radiusLoaded = radius;
  }
  suspensionForce = SuspensionForce(compression);
  ApplyBumpStop();
  normalForce = suspensionForce + bumpStopForce;
  roadForce = RoadForce(normalForce, groundNormal);
  UpdateSpin();
  ApplyLateralDeflection();
  // Adds suspensionForce and not normalForce, because ApplyBumpStop has already pushed the body
  // with its own part.
  if (!onDyno) body->AddForceAtPosition(roadForce + groundNormal * suspensionForce, modelPosition);
  if (glm::dot(body->velocity(), body->velocity()) <= kHoldSpeedSquared) HoldAtStandstill();
  UpdateSlipSpeeds();
  if (skidmarks && !onDyno) CalcSkidmarks();
}

void Wheel::ApplyPressure() {
  // Both start at 1 in each step, so a repaired tyre or a switched-off pressure model does not
  // keep the old penalty.
  gripPressure = 1;
  pressureFactor = 1;
  if (tirePuncture) {
    rimScraping = true;
    radiusLoaded = radius - sidewallHeight;
    constexpr float kRimGrip = 0.1f;
    gripPressure = kRimGrip;
    return;
  }
  rimScraping = false;
  if (pressure != 0 && tirePressureEnabled) {
    const suspension::PressureGrip grip = suspension::PressureGripOf(pressure, optimalPressure);
    pressureFactor = grip.pressureFactor;
    gripPressure = grip.gripPressure;
  }
}

void Wheel::ApplyBumpStop() {
  bumpStopForce = 0;
  // Acts once the travel is exceeded or is predicted to be used up in the next step.
  if (overTravel < 0 && nextCompression < suspensionTravel) return;
  // Only the part above the suspension force is added. A stop of 8000 N over a suspension of 5000
  // N adds 3000 N, and a weaker stop adds nothing and never pulls.
  bumpStopForce = std::max(BumpStopForce(overTravel) - suspensionForce, 0.0f);
  if (!onDyno) body->AddForceAtPosition(up * bumpStopForce, pos);
}

// Friction comes after the torques, so it can hold a wheel that they would only just turn. The
// filter comes last and smooths braking as well: at a 0.02 s step a wheel at 10 rad/s that
// friction would stop still turns at 8.5 rad/s afterwards.
void Wheel::UpdateSpin() {
  const float spin = angularVelocity + (lockingTorqueImpulse - roadTorqueImpulse) / totalRotationalInertia;
  oldAngularVelocity = angularVelocity;
  const float slowed = suspension::AfterFriction(spin, frictionAngularDelta);
  angularVelocity = suspension::FilteredSpin(slowed, oldAngularVelocity, InvStepScalar());
}

void Wheel::ApplyLateralDeflection() {
  lateralTireDeflection = 0;
  // Zero lateral stiffness has to leave here, before the division.
  if (pressure == 0 || !tirePressureEnabled || lateralTireStiffness == 0) return;
  lateralTireDeflection = Fy / lateralTireStiffness;
  constexpr float kSmallestDeflection = 0.0001f;  // m
  if (std::fabs(lateralTireDeflection) <= kSmallestDeflection) {
    lateralTireDeflection = 0;
    overTurningMoment = 0;
    return;
  }
  // 3000 N on 109000 N/m shifts the contact by about 0.028 m; under a load of 4000 N that is a
  // moment of about −110 N·m on the body.
  overTurningMoment = lateralTireDeflection * -normalForce;
  if (!onDyno) body->AddTorque(transform().forward() * overTurningMoment);
  Mz += Fx * lateralTireDeflection;
}

// Slip forces need motion to build up, so a nearly still car gets direct forces against the slope.
// Each wheel answers for its own share of the weight.
void Wheel::HoldAtStandstill() {
  const glm::vec3 bodyVelocity = body->velocity();
  const bool braked = glm::dot(bodyVelocity, bodyVelocity) < kBrakeHoldSpeedSquared && (brake != 0 || handbrake != 0);
  const float G = CalculateFractionalMass() * -world().physics().gravity().y;
  const float brakeInput = std::max(brake, handbrake);

  // Across the wheel: cancel the downhill pull.
  glm::vec3 d = rightNormal;
  // Pressing the brake blends the direction from the wheel's own axis to one built from the ground
  // normal.
  if (braked) d = right * (1 - brakeInput) - glm::cross(transform().forward(), groundNormal) * brakeInput;
  const float sideLimit = G * staticFrictionCoefficient * m_gripMaterial * sidewaysGripFactor;
  // Multiplied by −d below, this points uphill whichever way d runs. The limit stands for static
  // friction, so a steep slope or poor grip still lets the car slide.
  const float side = std::clamp(G * -glm::dot(d, platform::kUp) * cos, -sideLimit, sideLimit);
  if (!onDyno) body->AddForceAtPosition(-d * side, modelPosition);
  if (!braked) return;

  // Along the wheel: the brakes hold the car on the slope.
  const glm::vec3 e = glm::cross(transform().right(), groundNormal);
  const float brakeBalance = cardynamics ? cardynamics->frontRearBrakeBalance : 0.5f;
  const float handBalance = cardynamics ? cardynamics->frontRearHandBrakeBalance : 0.5f;
  const bool front = IsFront(wheelPos);
  const float ownBrake = front ? brakeBalance : 1 - brakeBalance;
  const float ownHand = front ? handBalance : 1 - handBalance;
  // For a usual balance this stays at 1. Only an axle with an extreme share, such as 0.95, can
  // raise the force, here up to 1.9 at full brake.
  const float fb = ownBrake > 0.1f && ownBrake < 0.9f ? 1 : 2 * ownBrake * brake;
  const float fh = 2 * ownHand * handbrake;
  const float along =
      std::clamp(G * glm::dot(e, platform::kUp) * m_gripMaterial * forwardGripFactor * std::max({fb, fh, 1.0f}),
                 -totalFrictionTorque, totalFrictionTorque);
  // The product of e and its upward component points uphill in either direction; brakeInput fades
  // the hold in with the pedal or lever.
  if (!onDyno) body->AddForceAtPosition(e * along * brakeInput, modelPosition);
}

void Wheel::UpdateSlipSpeeds() {
  longitunalSlipVelo = std::fabs(wheelTireVelo - wheelRoadVelo);
  // Measured along the car's right axis, so the steering angle of the wheel does not enter.
  lateralSlipVelo = glm::dot(wheelVelo, trs->right());
  slipVelo = std::sqrt(longitunalSlipVelo * longitunalSlipVelo + lateralSlipVelo * lateralSlipVelo);
  slipVeloSmoke = std::sqrt(longitunalSlipVelo * longitunalSlipVelo + 0.05f * std::fabs(lateralSlipVelo));
}

}  // namespace talvyn
