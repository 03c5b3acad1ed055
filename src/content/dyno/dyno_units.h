#pragma once
// The dynamometer's four roller units, "WheelSensor1" to "WheelSensor4" (front left, front right, rear left,
// rear right), each with the hub adapter that takes its wheel's place on the car.

namespace platform {
class World;
}  // namespace platform

namespace talvyn::content::dyno_room {

void BuildRollerUnits(platform::World& world);

}  // namespace talvyn::content::dyno_room
