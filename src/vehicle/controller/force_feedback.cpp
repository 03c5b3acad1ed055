/*
 * Drives a steering wheel's force motor from the car's aligning moment. Start finds the car above
 * this object and opens the device, Update sends one force per frame, and OnDestroy shuts the
 * device down. `forceFeedbackEnabled` ties them together: it is true only after the whole opening
 * sequence succeeded, and no force is sent without it.
 */
#include "vehicle/controller/force_feedback.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/body/car_dynamics.h"

namespace talvyn {

platform::SteeringForceDevice* ForceFeedback::Device() const { return world().input().steeringForce(); }

void ForceFeedback::Start() {
  cardynamics = object().GetComponentInParent<CarDynamics>();
  InitialiseDevice();
}

void ForceFeedback::InitialiseDevice() {
  platform::SteeringForceDevice* device = Device();
  if (!device) return;
  if (forceFeedbackEnabled) {
    platform::log::Warning("Travik: Force feedback attempted to initialise but was aleady running!");
    return;
  }
  // Each call runs only if the one before it succeeded, so a failure leaves the flag false.
  forceFeedbackEnabled =
      device->GetForegroundWindow() && device->InitDirectInput() && device->Aquire() && device->StartEffect();
  if (forceFeedbackEnabled) device->SetAutoCenter(false);
}

int ForceFeedback::ForceFor(float aligningMoment) {
  sign = invertForceFeedback ? -1 : 1;
  forceFeedback = std::clamp(aligningMoment, static_cast<float>(-clampValue), static_cast<float>(clampValue));
  // The cast truncates before scaling, so force moves in steps of `factor`: by default 12.5
  // becomes 6.25, then 6, then 6000, and the clamp caps it at 10000 either way.
  return factor * sign * static_cast<int>(forceFeedback * multiplier);
}

void ForceFeedback::Update() {
  platform::SteeringForceDevice* device = Device();
  if (!device || !forceFeedbackEnabled || !cardynamics) return;
  force = ForceFor(cardynamics->forceFeedback);
  device->SetDeviceForcesXY(force, 0);
}

void ForceFeedback::OnDestroy() {
  platform::SteeringForceDevice* device = Device();
  if (!device) return;
  if (!forceFeedbackEnabled) {
    platform::log::Warning("Travik:  Force feedback attempted to shutdown but wasn't running!");
    return;
  }
  device->StopEffect();
  device->FreeDirectInput();
  forceFeedbackEnabled = false;
}

}  // namespace talvyn
