#pragma once
// The scene "dynamometer": the test cell where the player's car is run up on the roller units and its
// power and torque curves appear on the big screen.

namespace platform {
class World;
}  // namespace platform

namespace talvyn::content {

void RegisterDynoScene(platform::World& world);

}  // namespace talvyn::content
