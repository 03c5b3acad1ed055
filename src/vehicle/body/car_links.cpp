/*
 * Answers small questions about a car's controller and drivetrain from the components on its root
 * object, keeping no state, so each call searches again.
 */
#include "vehicle/body/car_links.h"

#include "platform/scene/object.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/driver_inputs.h"
#include "vehicle/drivetrain/drivetrain.h"

namespace talvyn {

bool IsNetShadow(const platform::Object& root) {
  for (const auto& component : root.components()) {
    // The cast goes through the DrivetrainDriver interface, so different controller types match;
    // the first one found decides.
    if (const auto* driver = dynamic_cast<const DrivetrainDriver*>(component.get())) {
      return driver->DrivetrainInputs().netshadow;
    }
  }
  return false;
}

platform::Handle<Drivetrain> FindDrivetrain(const platform::Object& root) { return root.GetComponent<Drivetrain>(); }

platform::Handle<AxisCarController> FindAxisCarController(const platform::Object& root) {
  return root.GetComponent<AxisCarController>();
}

bool CouplesWheels(const Drivetrain& drivetrain) {
  return drivetrain.ratio != 0 && drivetrain.clutch.clutch_position != 0;
}

}  // namespace talvyn
