#pragma once
// The dynamometer's room: a test cell with a sealed floor and the test bay marked out round the car, the rails
// the roller units run on, acoustic walls, the cooling fan in front of the car, the exhaust extractor behind
// it, the operator's desk, cabinets, and rows of lamps; its lights and its reflection for the car's paint.

namespace platform {
class World;
}  // namespace platform

namespace talvyn::content::dyno_room {

inline constexpr float kHalfWidth = 8;   // m, x
inline constexpr float kHalfDepth = 10;  // m, z: the screen hangs on the wall at +z
inline constexpr float kHeight = 6;      // m

void BuildRoom(platform::World& world);

}  // namespace talvyn::content::dyno_room
