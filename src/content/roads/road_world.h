#pragma once
// The world of a road without its route: land, road, roadside, buildings, forest, water and walls. The
// highways add their route points, exits and nav chain; the test ground its measured strip.

namespace platform {
class World;
}

namespace talvyn::content {

struct Highway;

void BuildRoadWorld(platform::World& world, const Highway& highway, bool with_route);

}  // namespace talvyn::content
