#pragma once
// The garage's room client: the object "TalvynNetworkManager" with its TCP transport and the manager, which
// may spawn every car of the game, the level controller that room play switches on, and the template that
// closes a room this game hosts.

namespace platform {
class World;
}

namespace talvyn {
class garage;
}

namespace talvyn::content {

void AddRoomClient(platform::World& world, garage& hub);

}  // namespace talvyn::content
