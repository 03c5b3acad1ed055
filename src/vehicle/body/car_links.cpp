#include "vehicle/body/car_links.h"

#include <vector>

#include "platform/scene/object.h"
#include "vehicle/body/car_dynamics.h"
#include "vehicle/controller/car_controller.h"
#include "vehicle/drivetrain/driver_inputs.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/parts/brake_lights.h"

namespace talvyn {

bool IsNetShadow(const platform::Object& root) {
  for (const auto& component : root.components()) {
    if (const auto* driver = dynamic_cast<const DrivetrainDriver*>(component.get())) {
      return driver->DrivetrainInputs().netshadow;
    }
  }
  return false;
}

platform::Handle<Drivetrain> FindDrivetrain(const platform::Object& root) { return root.GetComponent<Drivetrain>(); }

// The player's controller is not part of this build yet: no car has one.
platform::Handle<AxisCarController> FindAxisCarController(const platform::Object& /*root*/) { return {}; }

bool CouplesWheels(const Drivetrain& drivetrain) {
  return drivetrain.ratio != 0 && drivetrain.clutch.clutch_position != 0;
}

// The car's own controller becomes the active one and drives the car; the "mobile" choice switches every
// controller off and keeps the active one. The drivetrain finds the controller on the car by itself; the
// lights, the dashboard, the steering wheel and the sounds are not part of this build yet.
void ConnectController(CarDynamics& car) {
  const std::vector<CarController*> controllers = car.object().GetComponents<CarController>();
  if (car.controller == CarDynamics::Controller::mobile) {
    for (CarController* controller : controllers) controller->SetEnabled(false);
    return;
  }
  if (car.controller == CarDynamics::Controller::external || controllers.empty()) return;
  controllers.front()->SetEnabled(true);
  car.carController = controllers.front();
  if (car.brakeLights) car.brakeLights->carController = car.carController;
}

}  // namespace talvyn
