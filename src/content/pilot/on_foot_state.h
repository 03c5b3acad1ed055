#pragma once
// What `state` tells of the player's driver: whether he is out of the car, and when he is, where he stands,
// which way he faces, his on-foot state and whether he is in the water, swimming or climbing.

#include <nlohmann/json_fwd.hpp>

namespace platform {
class World;
}  // namespace platform

namespace talvyn::pilot {

// Whether the player's driver is out of his car; false without a player car.
bool DriverOnFoot(platform::World& world);
// The driver on foot; null while he sits in the car.
nlohmann::json OnFootState(platform::World& world);

}  // namespace talvyn::pilot
