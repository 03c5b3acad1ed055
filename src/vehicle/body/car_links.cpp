#include "vehicle/body/car_links.h"

// The controller and the drivetrain are not part of this build yet: a car reads as a local car with no
// drivetrain until they are.

namespace talvyn {

bool IsNetShadow(const platform::Object& /*root*/) { return false; }

platform::Handle<Drivetrain> FindDrivetrain(const platform::Object& /*root*/) { return {}; }

platform::Handle<AxisCarController> FindAxisCarController(const platform::Object& /*root*/) { return {}; }

bool CouplesWheels(const Drivetrain& /*drivetrain*/) { return false; }

void ConnectController(CarDynamics& /*car*/) {}

}  // namespace talvyn
