#include "vehicle/body/car_dynamics.h"
