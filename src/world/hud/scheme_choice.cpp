/*
 * Reads and writes the chosen scheme's number under one settings key and tells from a fixed list
 * which schemes shift by themselves.
 */
#include "world/hud/scheme_choice.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/storage/stored_settings.h"

namespace talvyn {

namespace {
constexpr std::string_view kKey = "ActiveSchemeIndex";
constexpr std::array kAutomaticSchemes{0, 3, 4};
}  // namespace

int StoredSchemeIndex(const platform::StoredSettings& settings) { return settings.GetInt(kKey, kDefaultControlScheme); }

void StoreSchemeIndex(platform::StoredSettings& settings, int scheme) { settings.SetInt(kKey, scheme); }

// A number no scheme has gives false; the default, 3, gives true.
bool ShiftsByItself(int scheme) {
  return std::find(kAutomaticSchemes.begin(), kAutomaticSchemes.end(), scheme) != kAutomaticSchemes.end();
}

}  // namespace talvyn
