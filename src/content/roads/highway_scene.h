#pragma once
// The highway scenes "way1" to "way19", the route map "map" and the test ground "polygon".

#include <string>

namespace platform {
class World;
}

namespace talvyn::content {

struct RoadRow;

inline constexpr const char* kRouteMapScene = "map";
inline constexpr const char* kTestGroundScene = "polygon";

void BuildHighwayScene(platform::World& world, const RoadRow& row);
void BuildRouteMapScene(platform::World& world);
void BuildTestGroundScene(platform::World& world);

// Registers the three kinds of scene and the assets they share.
void RegisterRoads(platform::World& world);

}  // namespace talvyn::content
