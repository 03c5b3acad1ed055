#pragma once
// The garage hall as a background template, "Backgrounds/magadan_garage/Background": a concrete floor, walls,
// a ceiling and the raised stand the car stands on. It is registered only while no other builder has given
// that background.

namespace platform {
class World;
}  // namespace platform

namespace talvyn::content {

inline constexpr const char* kHallBackground = "Backgrounds/magadan_garage/Background";
inline constexpr float kStandHeight = 0.12f;  // m, the top of the car's stand

void RegisterHallBackground(platform::World& world);

// The hall with a fixed camera and the lamp, for scenes that show it without the garage's orbit.
void PlaceHallView(platform::World& world);

}  // namespace talvyn::content
