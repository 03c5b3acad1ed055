// The H-pattern gear gate: the handle is grabbed on the current gear's cell, follows the finger along the
// slots and asks for the gear of the cell where it is dropped; at rest it shows the current gear.

#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/rect_transform.h"
#include "vehicle/controller/axis_car_controller.h"
#include "vehicle/drivetrain/drivetrain.h"
#include "world/hud/control.h"
#include "world/hud/control_event_handler.h"
#include "world/hud/hud_formulas.h"

namespace talvyn {

namespace {

glm::vec2 RelativeOn(const platform::Image* picture, glm::vec2 finger) {
  glm::vec2 relative{0};
  if (picture) ControlEventHandler::GetPositionOnImage01(*picture, finger, relative);
  return relative;
}

}  // namespace

void ControlEventHandler::GrabGate(glm::vec2 finger) {
  if (!c->dt) return;
  if (hud::GateCell(RelativeOn(image.get(), finger)) == c->dt->gear) GetGearboxHandle();
}

void ControlEventHandler::GetGearboxHandle() {
  world().input().HapticPulse(platform::HapticImpact::kLight);
  dragGear = true;
}

void ControlEventHandler::DropGate(glm::vec2 finger) {
  if (!dragGear) return;
  world().input().HapticPulse(platform::HapticImpact::kLight);
  const int gear = hud::GateCell(RelativeOn(image.get(), finger));
  if (gear != hud::kNoGear) UpdateGear(gear);
  dragGear = false;
}

void ControlEventHandler::UpdateGear(int gear) {
  if (c && c->ax) c->ax->NewGear = gear;
}

void ControlEventHandler::ShowHandlePos(glm::vec2 relative) {
  if (!rt_handle) return;
  rt_handle->SetAnchoredPosition(hud::GateSlot(relative, defSize * slits * 0.5f));
}

void ControlEventHandler::ShowGearPos(int gear) {
  if (!rt_handle) return;
  rt_handle->SetAnchoredPosition(hud::GearRestCell(gear) * defSize * slits * 0.5f);
}

}  // namespace talvyn
