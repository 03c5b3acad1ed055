/*
 * Looks up the body and the car's air data once in Start, then recomputes and applies the drag in
 * FixedUpdate. A net shadow leaves Start before that lookup, so its steps do nothing.
 */
#include "vehicle/aero/aerodynamic_resistance.h"

#include "platform/math/vector.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "vehicle/aero/air_drag.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/body/car_links.h"

namespace talvyn {

namespace {
constexpr float kStillSpeedSquared = 0.001f;  // (m/s)², below it there is no drag
}  // namespace

void AerodynamicResistance::Start() {
  ax = FindAxisCarController(object());
  netshadow_ = IsNetShadow(object());
  if (netshadow_) return;
  cardynamics = GetComponent<CarDynamics>();
  body = GetComponent<platform::Rigidbody>();
}

void AerodynamicResistance::FixedUpdate() {
  if (netshadow_ || !body || !cardynamics) return;
  const glm::vec3 velocity = body->velocity();
  const float v2 = glm::dot(velocity, velocity);
  // With the default Cx and Area and an air density of 1.2041, 10 m/s gives v2 = 100 and about
  // 33.6 N.
  dragForce = v2 > kStillSpeedSquared ? aero::DragForce(Cx, Area, cardynamics->airDensity, v2) : 0;
  body->AddForce(-platform::Normalized(velocity) * dragForce);
}

}  // namespace talvyn
