#pragma once
// The full-screen touch area behind the upgrade screen's markers: a drag orbits the garage camera, a tap that
// ends no drag picks the visible marker nearest to the finger.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/ui/events/pointer_handlers.h"

namespace talvyn {

class CarCamera;
class GarageUpgrades;

class UpgradePointSelector : public platform::Component,
                             public platform::PointerDownHandler,
                             public platform::PointerUpHandler,
                             public platform::DragHandler {
 public:
  void OnPointerDown(const platform::PointerEventData& event) override;
  void OnPointerUp(const platform::PointerEventData& event) override;
  void OnDrag(const platform::PointerEventData& event) override;

  platform::Handle<CarCamera> cam;
  platform::Handle<GarageUpgrades> gu;
};

}  // namespace talvyn
