/*
 * Sets the radii of all offered wheel sets once for each new garage car, and does nothing in the
 * updates between.
 */
#include "content/garage/wheel_offer_sizes.h"

#include <algorithm>

#include "content/cars/wheel_set_content.h"
#include "garage/hub/garage.h"
#include "garage/upgrades/garage_upgrades.h"
#include "garage/wheels/kor_car_description.h"
#include "platform/scene/object.h"

namespace talvyn::content {

void WheelOfferSizes::Update() {
  if (!screen || !hub || !hub->car || hub->car == sized_for_) return;
  const auto* description = hub->car->GetComponent<KorCarDescription>();
  if (!description) return;
  // Recorded only once the description is found, so a car without one yet is tried again next
  // update. Offers replaced later for the same car are not resized.
  sized_for_ = hub->car;
  const std::vector<WheelSetRow>& sets = WheelSetRows();
  for (WheelDescription& offer : screen->wheelUpgrades) {
    auto row = std::find_if(sets.begin(), sets.end(), [&](const WheelSetRow& set) { return set.name == offer.model; });
    // With a car radius of 0.36 and a row range of 0.30 to 0.34 the offer gets 0.34. A model
    // without a row takes the car's radius unchanged.
    offer.radius = row == sets.end() ? description->default_wheel_radius
                                     : std::clamp(description->default_wheel_radius, row->min_radius, row->max_radius);
  }
}

}  // namespace talvyn::content
