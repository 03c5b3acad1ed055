#pragma once
// What the missions put on their cars: the loads mounted on a car's roof ("Factory/Cargo/" + name) and the
// finishes a car leaves the line in ("Materials/Factory/" + name): grey primer and a satin black test wrap.

namespace platform {
class World;
}

namespace talvyn::content {

void RegisterMissionCargo(platform::World& world);

}  // namespace talvyn::content
