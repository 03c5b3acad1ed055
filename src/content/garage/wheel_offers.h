#pragma once
// The wheel sets the upgrade screen offers at the wheel point, one row each of assets/wheel_offers.json: the
// set's name (its template "Wheels/<name>"), its descriptions and its price in stars. A set's radius depends on
// the car it goes on, so WheelOfferSizes fills it in.

#include <optional>
#include <vector>

#include "garage/upgrades/wheel_description.h"

namespace talvyn::content {

inline constexpr const char* kWheelOffersTable = "wheel_offers.json";

std::optional<std::vector<WheelDescription>> ReadWheelOffers();

}  // namespace talvyn::content
