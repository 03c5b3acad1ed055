#pragma once
// Arcade aids that make a car easier to drive once it goes fast enough: while the car slides, they lower its
// centre of mass, turn it back against the slide and add grip. `Modifier` measures the slide and calls the
// aids each physics step; `Arcader` supplies them.

#include <span>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Rigidbody;
}

namespace talvyn {

class Axles;
class CarDynamics;
class Wheel;

class Modifier : public platform::Component {
 public:
  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;

  // The aids, called with the strength s of this step and the slide a = |lateral slip|. They write their
  // results through the first arguments.
  virtual void COGHelper(float& shift, float absLateralSlip, float strength);
  virtual void TorqueHelper(float& torque, float absLateralSlip, float lateralSlip, float strength);
  virtual void GripHelper(float& slipGrip, float& speedGrip, float absLateralSlip, float strength);
  // The aids at rest: centre of mass back in its place, no extra grip.
  virtual void ResetParameters();

  // The wheels' slide: starting from 0, a wheel's signed lateral slip takes over whenever the value so far is
  // below that wheel's absolute slip.
  static float DominantLateralSlip(std::span<const platform::Handle<Wheel>> wheels);

  float minVelocity = 35;  // km/h; nothing is helped at or below it
  float overallStrength = 0.5f;
  float COGHelperStrength = 1;
  float torqueHelperStrength = 1;
  float gripHelperStrength = 1;
  // Results of the last step.
  float COGYShift = 0;  // m the centre of mass was lowered
  float torque = 0;     // N·m of yaw against the slide
  float gripSlip = 0;
  float gripVelo = 0;
  float lateralSlip = 0;
  float absLateralSlip = 0;
  float veloKmh = 0;
  platform::Handle<CarDynamics> carDynamics;
  platform::Handle<Axles> axles;
  platform::Handle<platform::Rigidbody> body;
};

}  // namespace talvyn
