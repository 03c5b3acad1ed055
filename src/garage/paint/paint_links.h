#pragma once
// What a car paint needs of the components above it, found by these interfaces: the networked car of an online
// room on the car's root, and the garage's background.

#include <string>
#include <string_view>

namespace talvyn {

// The car's presence in an online room, on the car's root. A plain interface, so that the networked car can
// be a networked component and this at once.
class NetworkedPaintCar {
 public:
  virtual ~NetworkedPaintCar() = default;
  // This copy stands for another player's car.
  virtual bool paintNetshadow() const = 0;
  virtual bool paintIsLocalPlayer() const = 0;
  // Writes one of the car's synced paint strings.
  virtual void SetPaintSyncedString(std::string_view field, std::string value) = 0;
};

// The garage's component on the object "garage": which background stands, for the reflections.
class PaintBackdrop {
 public:
  virtual ~PaintBackdrop() = default;
  virtual std::string paintBackgroundName() const = 0;
};

}  // namespace talvyn
