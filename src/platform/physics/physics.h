#pragma once
// The world's rigid-body physics.

#include <memory>

namespace platform {

class World;

class Physics {
 public:
  explicit Physics(World& world);
  ~Physics();
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // One fixed step of the simulation.
  void Step(float seconds);
  // Trigger and collision events of the last step, to the components of the objects involved.
  void DispatchEvents();

 private:
  struct Engine;

  World& world_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace platform
