#pragma once
// The HUD element kinds by their names in scripts ("ceAccelerator"), and back.

#include <optional>
#include <string_view>

#include "core/helpers/control_element_type.h"

namespace talvyn::pilot {

std::optional<ceType> HudKindNamed(std::string_view name);
// The script's name of a kind; empty for one that scripts cannot name.
std::string_view HudKindName(ceType kind);

}  // namespace talvyn::pilot
