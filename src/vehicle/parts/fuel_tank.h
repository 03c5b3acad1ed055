#pragma once
// A fuel tank that a car may carry: a small body of its own, fixed to the car, whose mass is the tank's and
// its fuel's. The engine drains it while it turns; a car whose tanks are all empty has no fuel.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class BoxCollider;
class Rigidbody;
class Transform;
}  // namespace platform

namespace talvyn {

class Drivetrain;

class FuelTank : public platform::Component {
 public:
  void Start() override;
  void FixedUpdate() override;

  // The figures keep to their ranges whoever writes them.
  float tankCapacity() const { return tank_capacity_; }
  void set_tankCapacity(float litres);
  float currentFuel() const { return current_fuel_; }
  void set_currentFuel(float litres);
  float tankWeight() const { return tank_weight_; }
  void set_tankWeight(float kg);
  float fuelDensity() const { return fuel_density_; }
  void set_fuelDensity(float kg_per_litre);

  platform::Handle<platform::Rigidbody> fuelTank;
  platform::Handle<platform::BoxCollider> boxCollider;
  platform::Handle<Drivetrain> drivetrain;
  platform::Handle<platform::Transform> myTransform;

 private:
  void TieToTheCar();
  void Drain(float dt);

  float tank_capacity_ = 50;       // litres
  float current_fuel_ = 50;        // litres
  float tank_weight_ = 10;         // kg, empty
  float fuel_density_ = 0.73722f;  // kg per litre
};

}  // namespace talvyn
