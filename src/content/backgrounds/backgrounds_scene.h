#pragma once
// The scene "backgrounds": the stored car (CarName) on the spot of the background whose place in
// T4::backgrounds is stored under ShownBackground, seen as the garage's orbit camera sees it. The stored
// ShownAngle (degrees round the car) sets the first view; the left and right arrows turn it by an eighth.

namespace platform {
class World;
}

namespace talvyn::content {

void BuildBackgroundsScene(platform::World& world);

}  // namespace talvyn::content
