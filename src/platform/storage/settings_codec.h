#pragma once
// The text of a settings file: one JSON object, a member per key. Ints, floats, bools and strings are plain JSON
// values (a float always has a point or an exponent, an int never); a double is {"double": x} and a colour
// {"color": [r, g, b, a]}. Floats are written in their shortest form that reads back exactly.

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/settings_value.h"

namespace platform {

std::string EncodeSettings(const SettingsMap& values);

// Nothing when the text is not a JSON object (bad JSON, cut short, another kind of value). Members of no form
// above are left out with a warning naming `source`.
std::optional<SettingsMap> DecodeSettings(std::string_view text, std::string_view source);

// One value in the form above, as the test driver writes it ("Niva", 1, 18.5, {"color": [1, 0, 0, 1]}).
std::optional<SettingsValue> DecodeSettingsValue(std::string_view json);

}  // namespace platform
