/*
 * Hands each drag's movement to the orbit camera, after Start has looked up the links that were
 * not set; without a garage dragging still works, without a camera it does nothing.
 */
#include "garage/hub/cam_rotator_event_handler.h"

#include "garage/hub/garage.h"
#include "platform/scene/world.h"
#include "platform/ui/events/pointer_event_data.h"
#include "vehicle/camera/car_camera.h"

namespace talvyn {

void CamRotatorEventHandler::Start() {
  if (!cam) cam = world().Find<CarCamera>("Cam");
  if (!_g) _g = world().Find<garage>(garage::kObjectName);
}

void CamRotatorEventHandler::OnDrag(const platform::PointerEventData& event) {
  if (!cam || (_g && _g->mode == GarageMode::OnlineGame)) return;
  cam->AddMove(event.delta.x, event.delta.y);
}

}  // namespace talvyn
