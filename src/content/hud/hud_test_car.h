#pragma once
// A small box car for the HUD's test scene: a painted body with a glass cabin, four wheels, a saloon's
// engine and gearbox, the player's controller, a steering wheel and the camera points the car camera uses.

namespace platform {
class World;
}

namespace talvyn::content {

inline constexpr const char* kHudTestCar = "Cars/HudBox";
void RegisterHudTestCar(platform::World& world);

}  // namespace talvyn::content
