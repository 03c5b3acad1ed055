/*
 * Looks the object named Cam up anew on each call, so a replaced camera is noticed without any
 * stored state.
 */
#include "vehicle/sound/camera_view.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "vehicle/camera/car_camera.h"

namespace talvyn {

bool CameraInsideCar(platform::World& world) {
  platform::Object* cam = world.Find("Cam");
  const CarCamera* camera = cam ? cam->GetComponent<CarCamera>() : nullptr;
  return camera && camera->camMode == CameraMode::InsideCar;
}

}  // namespace talvyn
