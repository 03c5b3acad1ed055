#pragma once
// How the traffic finds the player car: through the level controller on "GameControl". A scene without one
// has no player car, and the traffic then keeps no distance to it.

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Transform;
class World;
}  // namespace platform

namespace talvyn {

// The level controller of the scene, or empty.
platform::Handle<platform::Component> FindLevelControl(const platform::World& world);
// The player car's transform that the level controller holds, or null.
platform::Transform* PlayerCarOf(const platform::Handle<platform::Component>& level);

}  // namespace talvyn
