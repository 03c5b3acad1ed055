// The force stages of the wheel's step: tyre carcass, suspension, bump stop and road force.

#include <algorithm>
#include <cmath>

#include "platform/math/rotation.h"
#include "platform/math/vector.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/body/car_links.h"
#include "vehicle/body/physic_materials.h"
#include "vehicle/wheel/suspension.h"
#include "vehicle/wheel/wheel.h"

namespace talvyn {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kMaxInclination = 15;  // degrees
}  // namespace

// Gives the carcass force from how far the tyre is squashed between hub and road. With
// roadDistance 0.5, springLength 0.22, radius 0.3 and sidewallHeight 0.1, the loaded radius is
// 0.28 and the deflection 0.02. The results stay in fields that SuspensionForce() and RoadForce()
// read.
float Wheel::TireForce() {
  radiusLoaded = std::clamp(roadDistance - springLength, radius - sidewallHeight, radius);
  tireDeflection = std::clamp(radius - radiusLoaded, 0.0f, sidewallHeight);
  // The damping term can be negative while the tyre springs back; the floor at 0 keeps the tyre
  // from pulling on the road.
  tireForce = std::max(verticalTireStiffness * tireDeflection + deflectionVelocity * tireDampingRate, 0.0f);
  return tireForce;
}

// Sums spring, damper and anti-roll bar, then, if the deflection model is active, moves the spring
// length on by one step. It uses tireForce and radiusLoaded as TireForce() last left them, so the
// order of the two calls matters.
float Wheel::SuspensionForce(float compression) {
  springForce = suspensionRate * compression;
  // The field itself is overwritten, so the damper and the spring length below both work from the
  // corrected velocity.
  normalVelocity = normalVelocity - 0.05f * deltaVelocity - deflectionVelocity;
  const float transition = cardynamics ? cardynamics->transitionDamperVelo : 0.3f;
  const float damper =
      suspension::DamperForce(normalVelocity, transition, {bumpRate, reboundRate, fastBumpFactor, fastReboundFactor});
  suspensionForce = std::max(springForce + damper + antiRollBarForce, 0.0f);

  float extraForce = 0;
  if (DeflectionModelActive()) {
    const float dt = StepTime();
    constexpr float kLowestCarcassMass = 150;  // kg at a 0.02 s step
    // The mass has a floor because a light carcass against stiff springs would overshoot in a
    // single explicit step.
    const float m = std::max(mass, kLowestCarcassMass * InvStepScalar());
    deflectionVelocity += (suspensionForce - tireForce) / m * dt;
    springLength += (deflectionVelocity - normalVelocity) * dt;
    if (springLength <= 0) {
      springLength = 0;
      // With the spring fully closed, the result becomes the larger of suspensionForce and damper
      // + tireForce. For a damper of 200 N, a tyre force of 5000 N and a suspension force of 4000
      // N, the extra is 1200 and the total 5200.
      extraForce = std::max(damper + tireForce - suspensionForce, 0.0f);
    } else if (springLength > suspensionTravel) {
      springLength = suspensionTravel;
    } else if (radiusLoaded == radius - sidewallHeight) {
      springLength = roadDistance - radiusLoaded;
    } else if (radiusLoaded > radius) {
      springLength += radiusLoaded - radius;
    }
    if (InvStepScalar() >= 1) deflectionVelocity = 0;
  }
  suspensionForce += extraForce;
  return suspensionForce;
}

float Wheel::BumpStopForce(float overTravel) {
  const float bodyMass = body ? body->mass() : 0;
  // An equal share of the body for each wheel: 1200 kg on two axles of two wheels gives 300 kg.
  const float wheelMass = bodyMass / static_cast<float>(axlesNumber) / static_cast<float>(axleWheelsLength);
  constexpr float kFlatGroundCos = 0.8f;
  // The minus sign makes movement towards the ground positive. Below a cos of 0.8 the speed is
  // taken along `up` instead of the ground normal.
  const float speed = cos >= kFlatGroundCos ? -glm::dot(wheelVelo, groundNormal) * cos : -glm::dot(wheelVelo, up);
  return suspension::BumpStopForce(overTravel, wheelMass, -world().physics().gravity().y, StepScalar(),
                                   axleWheelsLength, speed);
}

glm::vec3 Wheel::RoadForce(float normalForce, glm::vec3 groundNormal) {
  // Surface.
  isSkidSmoke = true;
  if (physicMaterials) {
    physicMaterial = hitDown.material;
    if (const std::optional<SurfaceValues> surface = physicMaterials->Lookup(physicMaterial.get())) {
      gripMaterial = surface->grip;
      rollingFrictionCoefficient = surface->rollingFriction;
      staticFrictionCoefficient = surface->staticFriction;
      isSkidSmoke = surface->smoke;
    }
  }

  // Steered axes on the ground.
  localRotation = platform::AngleAxis(maxSteeringAngle * steering, platform::kUp);
  right = transform().TransformDirection(localRotation * platform::kRight);
  inclination_sin = glm::dot(groundNormal, right);
  // Taking out the part along the ground normal lays the axis in the road plane; the cross product
  // then gives the rolling direction in the same plane.
  rightNormal = right - groundNormal * inclination_sin;
  forwardNormal = glm::cross(rightNormal, groundNormal);
  // Rounding can push the dot product just past ±1, where asin would return NaN.
  inclination_rad = std::asin(std::clamp(inclination_sin, -1.0f, 1.0f));
  inclination = std::clamp(-(inclination_rad * kDegreesPerRadian + camber), -kMaxInclination, kMaxInclination);
  wheelRoadVelo = glm::dot(forwardNormal, wheelVelo);
  wheelRoadVeloLat = glm::dot(rightNormal, wheelVelo);

  // Tyre forces.
  CalcForces(normalForce);
  longForce = forwardNormal * Fx;
  latForce = rightNormal * Fy;
  totalForce = longForce + latForce;

  // Cleared first, so a wheel without a coupled drivetrain does not keep the impulse of an earlier
  // step.
  wheelImpulse = 0;
  // Force times arm times step: 2000 N at 0.3 m over 0.02 s gives 12 N·m·s.
  roadTorqueImpulse = Fx * radiusLoaded * StepTime();
  if (drivetrain && CouplesWheels(*drivetrain)) {
    wheelImpulse =
        CalcWheelImpulse(totalFrictionTorqueImpulse, roadTorqueImpulse, totalRotationalInertia, angularVelocity);
  }
  return totalForce;
}

}  // namespace talvyn
