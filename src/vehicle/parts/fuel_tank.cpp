/*
 * The setters keep the figures in range, and Start passes the stored values through them before it
 * builds the tank's body, collider and joint from them. From then on each physics step drains the
 * fuel first and sets the mass after, so the body weighs what is left in that same step.
 */
#include "vehicle/parts/fuel_tank.h"

#include <algorithm>

#include "platform/physics/fixed_joint.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/parts/found_or_added.h"

namespace talvyn {

namespace {
constexpr float kLightestTank = 0.001f;                  // kg: a body needs some mass
constexpr glm::vec3 kDefaultTankSize{0.7f, 0.1f, 0.6f};  // m
constexpr float kTurningRpm = 20;                        // the engine burns fuel from here up
}  // namespace

// A smaller capacity also cuts the fuel: going from 50 to 30 litres with 50 in the tank leaves 30.
void FuelTank::set_tankCapacity(float litres) {
  tank_capacity_ = std::max(litres, 0.0f);
  current_fuel_ = std::min(current_fuel_, tank_capacity_);
}

void FuelTank::set_currentFuel(float litres) { current_fuel_ = std::clamp(litres, 0.0f, tank_capacity_); }

void FuelTank::set_tankWeight(float kg) { tank_weight_ = kg <= 0 ? kLightestTank : kg; }

void FuelTank::set_fuelDensity(float kg_per_litre) { fuel_density_ = std::max(kg_per_litre, 0.0f); }

void FuelTank::Start() {
  myTransform = transform();
  drivetrain = object().GetComponentInParent<Drivetrain>();
  // Capacity goes before fuel, because the fuel is clamped to it.
  set_tankCapacity(tank_capacity_);
  set_currentFuel(current_fuel_);
  set_tankWeight(tank_weight_);
  set_fuelDensity(fuel_density_);
  TieToTheCar();
}

void FuelTank::TieToTheCar() {
  const platform::Object& car = drivetrain ? drivetrain->object() : transform().root().object();
  object().SetLayer(car.layer());
  platform::Rigidbody& body = FoundOrAdded<platform::Rigidbody>(object());
  fuelTank = body;
  platform::BoxCollider* box = object().GetComponent<platform::BoxCollider>();
  // A collider already on the object keeps its own size; only an added one gets the default.
  if (!box) {
    box = &object().AddComponent<platform::BoxCollider>();
    box->SetSize(kDefaultTankSize);
  }
  boxCollider = box;
  body.SetDrag(0);
  body.SetAngularDrag(0);
  body.SetUseGravity(true);
  body.SetIsKinematic(false);
  // With the default figures a full tank comes to 10 + 0.73722 * 50 = 46.861 kg.
  body.SetMass(tank_weight_ + fuel_density_ * current_fuel_);
  platform::Transform* parent = transform().parent();
  // The search starts at the parent, as the tank now has a body of its own that must not be taken
  // for the car's.
  platform::Rigidbody* carBody = parent ? parent->object().GetComponentInParent<platform::Rigidbody>() : nullptr;
  FoundOrAdded<platform::FixedJoint>(object()).SetConnectedBody(carBody);
}

void FuelTank::FixedUpdate() {
  Drain(world().time().fixedDeltaTime);
  if (fuelTank) fuelTank->SetMass(tank_weight_ + fuel_density_ * current_fuel_);
}

void FuelTank::Drain(float dt) {
  // An empty tank passes this check, and the setter's clamp then holds it at 0.
  if (!drivetrain || tank_capacity_ <= 0 || current_fuel_ < 0 || drivetrain->rpm < kTurningRpm) return;
  // Every tank of the car gives its share of the engine's flow.
  const auto tanks = static_cast<float>(std::max<std::size_t>(drivetrain->fuelTanks.size(), 1));
  // The divisor counts empty tanks too, so a full one does not take over their share: with two
  // tanks, a flow of 0.01 and a step of 0.02 s, each loses 0.0001 litres.
  set_currentFuel(current_fuel_ - drivetrain->istantConsumption * dt / tanks);
}

}  // namespace talvyn
