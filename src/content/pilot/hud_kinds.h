#pragma once
// The HUD element kinds by their names in scripts ("ceAccelerator").

#include <optional>
#include <string_view>

#include "core/helpers/control_element_type.h"

namespace talvyn::pilot {

std::optional<ceType> HudKindNamed(std::string_view name);

}  // namespace talvyn::pilot
