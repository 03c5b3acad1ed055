#pragma once
// Pushes a force-feedback steering wheel with the steered wheels' aligning moment. With no such wheel
// plugged in it does nothing.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class SteeringForceDevice;
}

namespace talvyn {

class CarDynamics;

class ForceFeedback : public platform::Component {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Opens the wheel and switches its own centring off; a wheel already running is left as it is.
  void InitialiseDevice();
  // The force sent for an aligning moment, in the wheel's units.
  int ForceFor(float aligningMoment);

  int force = 0;                      // sent to the wheel
  float forceFeedback = 0;            // the aligning moment, clamped, N·m
  bool forceFeedbackEnabled = false;  // the wheel was started
  platform::Handle<CarDynamics> cardynamics;
  int factor = 1000;
  float multiplier = 0.5f;
  int clampValue = 20;  // N·m either way
  bool invertForceFeedback = false;
  int sign = 1;

 private:
  platform::SteeringForceDevice* Device() const;
};

}  // namespace talvyn
