/*
 * Switches which controller drives a car and repoints whatever reads it. For the axis and mouse
 * choices the controller is found or added on the car's root object, enabled and handed to the
 * drivetrain, dashboard and sounds, and only then is the other one disabled. The remaining two
 * choices disable what is there and leave the car's references as they were.
 */
#include "vehicle/controller/controller_choice.h"

#include "platform/scene/object.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/controller/mouse_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "vehicle/gauges/dash_board.h"
#include "vehicle/sound/sound_controller.h"

namespace talvyn {

namespace {

template <class T>
T& FindOrAdd(platform::Object& root) {
  // A controller already on the car is reused, so choosing it again keeps its settings and creates
  // no duplicate.
  if (T* found = root.GetComponent<T>()) return *found;
  return root.AddComponent<T>();
}

void Disable(CarController* controller) {
  if (controller) controller->SetEnabled(false);
}

// The chosen controller drives the car and feeds its instruments and sounds (the body itself hands it to the
// lamps and the steering-wheel model). The dashboard holds only the player's controller, so it keeps that
// one under the mouse.
void HandOver(CarDynamics& car, CarController& chosen, AxisCarController* axis) {
  chosen.SetEnabled(true);
  car.carController = chosen;
  if (car.drivetrain) car.drivetrain->SetDriver(chosen);
  // With a null `axis` the dashboard keeps the controller it held, whereas the sound controller's
  // `ax` below is overwritten with null.
  if (car.dashBoard && axis) car.dashBoard->carController = axis;
  if (car.soundController) {
    car.soundController->carController = chosen;
    car.soundController->ax = axis;
  }
}

void UseAxis(CarDynamics& car, platform::Object& root) {
  AxisCarController& axis = FindOrAdd<AxisCarController>(root);
  car.axisCarController = axis;
  HandOver(car, axis, &axis);
  Disable(root.GetComponent<MouseCarController>());
}

void UseMouse(CarDynamics& car, platform::Object& root) {
  MouseCarController& mouse = FindOrAdd<MouseCarController>(root);
  car.mouseCarcontroller = mouse;
  mouse.smoothInput = false;  // the pointer is already smooth
  // Only looked up, not added: a car without an axis controller gets null here, which HandOver and
  // Disable both accept.
  auto* axis = root.GetComponent<AxisCarController>();
  car.axisCarController = axis;
  HandOver(car, mouse, axis);
  Disable(axis);
}

// The drivetrain holds the last throttle written to it, so that is zeroed too; the controller's
// own value is what its smoothing would resume from. Nothing happens for a null controller.
void StopFromOutside(CarDynamics& car, CarController* controller) {
  if (!controller) return;
  if (car.drivetrain) car.drivetrain->throttle = 0;
  controller->throttle = 0;
  controller->SetEnabled(false);
}

}  // namespace

void UseController(CarDynamics& car, CarDynamics::Controller choice) {
  platform::Object& root = car.object();
  switch (choice) {
    case CarDynamics::Controller::axis:
      UseAxis(car, root);
      break;
    case CarDynamics::Controller::mouse:
      UseMouse(car, root);
      break;
    case CarDynamics::Controller::mobile:
      Disable(root.GetComponent<AxisCarController>());
      Disable(root.GetComponent<MouseCarController>());
      break;
    case CarDynamics::Controller::external:
      StopFromOutside(car, root.GetComponent<AxisCarController>());
      StopFromOutside(car, root.GetComponent<MouseCarController>());
      break;
  }
}

}  // namespace talvyn
