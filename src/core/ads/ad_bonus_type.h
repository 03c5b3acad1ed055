#pragma once
// The kinds of ad bonus of the garage's bonus page; each kind's name is also the store key of its last take.

#include <string_view>

namespace talvyn {

enum class AdBonusType { abRandomUpgrade, abRandomRide, abRandomMap, abRandomStars, abRandomWheels };

std::string_view AdBonusName(AdBonusType kind);

}  // namespace talvyn
