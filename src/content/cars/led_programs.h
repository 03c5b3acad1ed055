#pragma once
// The colour programs of the LED controller part, one row each of assets/led_programs.json: captions in both
// languages, the colours of its steps and each step's fade time. Every car that takes the part runs these.

#include <optional>
#include <vector>

#include "garage/led/led_controller.h"

namespace talvyn::content {

inline constexpr const char* kLedProgramsTable = "led_programs.json";

// The table, checked; nothing when it is broken (the error is logged).
std::optional<std::vector<LEDMode>> ReadLedPrograms();
// Read once; empty when the table is broken.
const std::vector<LEDMode>& LedPrograms();

}  // namespace talvyn::content
