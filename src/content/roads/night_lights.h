#pragma once
// A road's lights after dark: the pools that the street lamps, the service station and the houses' windows
// throw on the road and the ground (the map's lightmap), and the houses' windows, lit one house after another
// as night falls.

namespace platform {
class World;
}

namespace talvyn::content {

struct Highway;

void AddNightLights(platform::World& world, const Highway& highway);

}  // namespace talvyn::content
