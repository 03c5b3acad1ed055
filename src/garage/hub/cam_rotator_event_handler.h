#pragma once
// The drag area over the garage's view: dragging turns the garage's orbit camera around the car, except while
// a room is played inside the garage scene.

#include "platform/scene/component.h"
#include "platform/ui/events/pointer_handlers.h"

namespace talvyn {

class CarCamera;
class garage;

class CamRotatorEventHandler : public platform::Component, public platform::DragHandler {
 public:
  CarCamera* cam = nullptr;
  garage* _g = nullptr;

  void Start() override;
  void OnDrag(const platform::PointerEventData& event) override;
};

}  // namespace talvyn
