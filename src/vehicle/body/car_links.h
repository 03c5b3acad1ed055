#pragma once
// The few reads of the car controller and the drivetrain that the wheels and the body need. They stand
// here alone so that those components are wired in one place.

#include "platform/scene/handle.h"

namespace platform {
class Object;
}

namespace talvyn {

class AxisCarController;
class Drivetrain;

// The `netshadow` flag of the car controller on `root` (false when it has none).
bool IsNetShadow(const platform::Object& root);
platform::Handle<Drivetrain> FindDrivetrain(const platform::Object& root);
platform::Handle<AxisCarController> FindAxisCarController(const platform::Object& root);
// The drivetrain has a clutch, a gear whose ratio is not 0 and a clutch that is not fully open: the wheels
// and the engine are coupled.
bool CouplesWheels(const Drivetrain& drivetrain);

}  // namespace talvyn
