#pragma once
// The car the player drives in the running scene, as the pilot finds it.

namespace platform {
class World;
}  // namespace platform

namespace talvyn {
class AxisCarController;
}  // namespace talvyn

namespace talvyn::pilot {

// The level's player car when the scene has a level controller with one; otherwise the first car with the
// player's controller that is not another player's copy. Null without one.
AxisCarController* PlayerCarController(platform::World& world);

}  // namespace talvyn::pilot
