#pragma once
// What the sound mixer needs of the networked car on a car's root in an online room: whether the car is this
// client's own, and the engine speed and accelerator state that online play keeps in step for the others.
// Online play implements it.

namespace talvyn {

class NetworkedCarEngine {
 public:
  virtual ~NetworkedCarEngine() = default;
  virtual bool IsLocalPlayersCar() const = 0;
  virtual float state_rpm() const = 0;      // rpm
  virtual bool state_throttle() const = 0;  // the accelerator is down
};

}  // namespace talvyn
