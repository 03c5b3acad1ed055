#pragma once
// The player's car's number plates, on its front and rear bumpers: a number field and a region field, the same
// number on every car of one name, drawn as the traffic's plates are.

#include "content/cars/car_rows.h"

namespace platform {
class Object;
}

namespace talvyn::content {

struct CarLooksRow;

void AddNumberPlates(platform::Object& root, const CarRow& row, const CarLooksRow& looks_row);

}  // namespace talvyn::content
