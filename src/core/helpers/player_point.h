#pragma once
// The stored "PlayerPoint": the route point at which the next highway drive starts. The route map's buttons,
// the level exits and the garage's ad bonus write it; the route map and the levels read it. What an empty
// store means differs on purpose: the map marks the route's first point, a level takes its own start point.

#include <string>
#include <string_view>

namespace platform {
class StoredSettings;
}

namespace talvyn {

inline constexpr const char* kFirstRoutePoint = "P0";     // where the route begins, always offered on the map
inline constexpr const char* kDefaultStart = "StartPos";  // the start point every driving level has

// Where the player stands on the route map: the first point until a drive has stored another.
std::string StoredRoutePoint(const platform::StoredSettings& settings);
// The start point a level looks for first: the stored point, or its own start when none is stored.
std::string StoredLevelStart(const platform::StoredSettings& settings);
void StorePlayerPoint(platform::StoredSettings& settings, std::string_view point);

}  // namespace talvyn
