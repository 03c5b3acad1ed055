#pragma once
// What the fader needs of the garage: the garage's player car goes before a scene change. The garage's
// component on the object "garage" implements it.

namespace talvyn {

class CarStand {
 public:
  virtual ~CarStand() = default;
  // Destroys the player car at once when one stands in the garage; nothing otherwise.
  virtual void DestroyPlayerCar() = 0;
};

}  // namespace talvyn
