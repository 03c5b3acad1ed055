/*
 * Takes the rigidbody and the air density from the wing's parents and pushes the body at the
 * wing's own position, so the forces can also turn the car.
 */
#include "vehicle/aero/wing.h"

#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "vehicle/aero/air_drag.h"
#include "vehicle/body/car_dynamics.h"

namespace talvyn {

namespace {
constexpr float kStillSpeedSquared = 0.1f;  // (m/s)² of horizontal speed; below it the wing does nothing
}  // namespace

void Wing::Start() {
  myTransform = transform();
  body = object().GetComponentInParent<platform::Rigidbody>();
  cardynamics = object().GetComponentInParent<CarDynamics>();
}

void Wing::FixedUpdate() {
  if (!body) return;
  const glm::vec3 velocity = body->velocity();
  const float h2 = velocity.x * velocity.x + velocity.z * velocity.z;
  // The negated test also returns for a NaN speed, which a plain <= would let through.
  if (!(h2 > kStillSpeedSquared)) return;
  const float density = cardynamics ? cardynamics->airDensity : 0;
  // With the defaults, 20 m/s gives h2 = 400 and about 12 N of drag; angleOfAttack 2 would make
  // the downforce 24 N.
  dragForce = aero::DragForce(dragCoefficient, area, density, h2);
  downForce = static_cast<float>(angleOfAttack) * dragForce;
  const glm::vec3 at = myTransform->position();
  body->AddForceAtPosition(-myTransform->up() * downForce, at);
  body->AddForceAtPosition(-myTransform->forward() * dragForce, at);
}

}  // namespace talvyn
