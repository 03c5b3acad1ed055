#include "vehicle/camera/car_camera.h"

namespace talvyn {}  // namespace talvyn
