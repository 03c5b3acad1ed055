#pragma once
// The physics layers that the highways' colliders take, as the level, the traffic and the driver expect them.

namespace talvyn::content {

inline constexpr int kDefaultLayer = 0;
inline constexpr int kExitLayer = 2;      // exits and scene triggers: rays pass them, traffic never sets them off
inline constexpr int kWaterLayer = 4;     // surfaces that rays find and nothing collides with
inline constexpr int kRoadLayer = 8;      // the carriageway, for wheels and traffic
inline constexpr int kTerrainLayer = 10;  // land, verges, buildings: what can be walked on
inline constexpr int kTreeLayer = 17;
inline constexpr int kTrafficLayer = 23;

}  // namespace talvyn::content
