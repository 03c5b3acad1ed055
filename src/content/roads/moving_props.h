#pragma once
// The dressing of a road scene that moves or gives way: power lines along some highways, wind turbines on
// the hills, boats on the lakes, a biplane that flies over a couple of routes, and wooden fences before the
// village houses, along a verge and on the test ground, which a car knocks down.

namespace platform {
class World;
}

namespace talvyn::content {

struct Highway;

void AddMovingProps(platform::World& world, const Highway& highway);

}  // namespace talvyn::content
