#include "vehicle/sound/camera_view.h"

namespace talvyn {

bool CameraInsideCar(platform::World& /*world*/) { return false; }

}  // namespace talvyn
