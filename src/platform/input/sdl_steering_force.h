#pragma once
// The force-feedback wheel through SDL's haptics: the first haptic device that can hold a constant force.

#include <memory>

#include "platform/input/steering_force.h"

namespace platform {

// Needs SDL's haptic part started; opens nothing until the wheel is taken.
std::unique_ptr<SteeringForceDevice> MakeSdlSteeringForce();

}  // namespace platform
