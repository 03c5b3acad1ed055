#pragma once
// The level controller on the scene object "GameControl", as the world's smaller pieces see it: the player
// car it spawned. The level controller implements this; a scene without it skips the steps that need a car.

namespace platform {
class Object;
}

namespace talvyn {

class PlayerCarSource {
 public:
  virtual ~PlayerCarSource() = default;
  // The player car's root object, or null before one is spawned.
  virtual platform::Object* PlayerCar() const = 0;
};

}  // namespace talvyn
