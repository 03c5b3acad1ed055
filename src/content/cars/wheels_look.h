#pragma once
// A car's own road wheels: tyre and rim (with its spoke pattern) sized from the car's measures, in full and
// in low detail. The axle is the x axis, the outer face along +x.

#include "content/cars/car_looks.h"
#include "content/kit/mesh/mesh_data.h"

namespace talvyn::content {

kit::MeshData BuildWheelLook(const CarDimensions& measures, const CarLooksRow& row, bool low_detail = false);

}  // namespace talvyn::content
