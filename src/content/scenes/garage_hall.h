#pragma once
// The garage hall: a lit room with a stand for the car at "CarPos", seen by the scene's camera.

namespace platform {
class World;
}

namespace talvyn::content {

void BuildGarageHall(platform::World& world);

}  // namespace talvyn::content
