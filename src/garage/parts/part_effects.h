#pragma once
// What installing and removing a part needs of the components that change the car: the part effects and the
// wheel sets. Both are looked up on the object that carries Upgradable; a car without them takes its parts
// with no change to its driving.

#include "platform/scene/object.h"

namespace talvyn {

class Upgradable;
class Upgrade;

class PartEffects {
 public:
  virtual ~PartEffects() = default;
  // Applies every effect that the part carries, in the install order, with bSetup true.
  virtual void InstallEffects(Upgradable& car, platform::Object& part, Upgrade& upgrade) = 0;
  // Reverts them, each once, in the revert order, with bSetup false.
  virtual void RevertEffects(Upgradable& car, platform::Object& part, Upgrade& upgrade) = 0;
};

class WheelFitting {
 public:
  virtual ~WheelFitting() = default;
  // The car description's default wheel set, fitted without being stored (factory mode).
  virtual void LoadWheelsDefault(Upgradable& car) = 0;
  // The stored wheel offset and ride height.
  virtual void LoadCarSettings(Upgradable& car) = 0;
  // The stored wheel set (offline).
  virtual void LoadWheels(Upgradable& car) = 0;
};

}  // namespace talvyn
