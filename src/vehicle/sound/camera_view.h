#pragma once
// Whether the scene's car camera looks from inside the cabin, where the outside world is heard muffled.

namespace platform {
class World;
}

namespace talvyn {

// False in a scene without a car camera.
bool CameraInsideCar(platform::World& world);

}  // namespace talvyn
