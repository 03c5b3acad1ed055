#pragma once
// Every figure of a garage car that a part may change, in one list, so that a test can tell that a removal
// left the car as it was.

#include <vector>

#include "garage_car.h"

namespace garage_test {

std::vector<float> CarState(const GarageCar& car);

}  // namespace garage_test
