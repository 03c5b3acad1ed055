#pragma once
// Which controller drives a car: the body's choice turned into enabled and disabled controllers and the
// instruments that read the chosen one.

#include "vehicle/body/car_dynamics.h"

namespace talvyn {

// "axis" and "mouse" enable that controller (adding it to a car that has none) and disable the other;
// "mobile" disables both; "external" zeroes their throttles and disables them, for a car driven from outside.
void UseController(CarDynamics& car, CarDynamics::Controller choice);

}  // namespace talvyn
