#pragma once
// The scene "backgrounds": the stored car (CarName) on the spot of the background whose place in
// T4::backgrounds is stored under ShownBackground, seen as the garage's orbit camera sees it. The stored
// ShownAngle (degrees round the car) sets the first view; the left and right arrows turn it by an eighth. A room
// map is looked at elsewhere than at its garage spot with the stored floats ShownX and ShownZ (m), where the car
// stands instead, and ShownHeading (degrees, the way the car faces); the stored ShownRace true adds its games.

namespace platform {
class World;
}

namespace talvyn::content {

void BuildBackgroundsScene(platform::World& world);

}  // namespace talvyn::content
