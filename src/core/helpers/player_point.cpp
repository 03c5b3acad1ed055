/*
 * Reads and writes one stored route point, with a different fallback for each reader.
 */
#include "core/helpers/player_point.h"

#include "platform/storage/stored_settings.h"

namespace talvyn {

namespace {
// Both readers and the writer share this key; renaming it would lose stored progress.
constexpr std::string_view kKey = "PlayerPoint";
}  // namespace

std::string StoredRoutePoint(const platform::StoredSettings& settings) {
  return settings.GetString(kKey, kFirstRoutePoint);
}

std::string StoredLevelStart(const platform::StoredSettings& settings) {
  return settings.GetString(kKey, kDefaultStart);
}

void StorePlayerPoint(platform::StoredSettings& settings, std::string_view point) { settings.SetString(kKey, point); }

}  // namespace talvyn
