#pragma once
// The physics layers that every scene's colliders take, as the level, the traffic, the cars and the driver expect
// them. Scenes name them with NameLayers.

namespace talvyn::content {

inline constexpr int kDefaultLayer = 0;
inline constexpr int kExitLayer = 2;      // exits and scene triggers: only the player's car sets them off
inline constexpr int kWaterLayer = 4;     // surfaces that rays find and nothing collides with
inline constexpr int kRoadLayer = 8;      // the carriageway, for wheels and traffic
inline constexpr int kPlayerLayer = 9;    // the player's car body
inline constexpr int kTerrainLayer = 10;  // land, verges, buildings: what can be walked on
inline constexpr int kWheelLayer = 11;    // the wheels' own colliders, which the wheel rays skip
inline constexpr int kTreeLayer = 17;
inline constexpr int kTrafficLayer = 23;

}  // namespace talvyn::content
