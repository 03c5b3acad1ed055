#pragma once
// The wheel sets the upgrade screen offers at the wheel point, one row each of assets/wheel_offers.json: the
// set's name (its template "Wheels/<name>"), its descriptions, its radius and its price in stars.

#include <optional>
#include <vector>

#include "garage/upgrades/wheel_description.h"

namespace talvyn::content {

inline constexpr const char* kWheelOffersTable = "wheel_offers.json";

std::optional<std::vector<WheelDescription>> ReadWheelOffers();

}  // namespace talvyn::content
