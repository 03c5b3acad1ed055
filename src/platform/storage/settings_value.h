#pragma once
// One stored setting and a whole store's worth of them.

#include <functional>
#include <map>
#include <string>
#include <variant>

#include "platform/math/color.h"

namespace platform {

using SettingsValue = std::variant<int, float, double, bool, std::string, Color>;

// Ordered by key, so a file's text depends on the values only.
using SettingsMap = std::map<std::string, SettingsValue, std::less<>>;

}  // namespace platform
