#pragma once
// Keeps the radius of every wheel set the upgrade screen offers at the size that set takes on the garage car:
// a set is made to the car's own wheel radius, within the range its row allows. The buttons' fit lines then
// tell the truth for every car.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {
class GarageUpgrades;
class garage;
}  // namespace talvyn

namespace talvyn::content {

class WheelOfferSizes : public platform::Component {
 public:
  void Update() override;

  platform::Handle<GarageUpgrades> screen;
  platform::Handle<garage> hub;

 private:
  platform::Handle<platform::Object> sized_for_;  // the car the radii were last set for
};

}  // namespace talvyn::content
