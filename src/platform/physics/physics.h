#pragma once
// The world's rigid-body physics.

#include <glm/glm.hpp>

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

  glm::vec3 gravity() const { return gravity_; }  // m/s²
  void SetGravity(glm::vec3 gravity);

 private:
  struct Engine;

  World& world_;
  std::unique_ptr<Engine> engine_;
  glm::vec3 gravity_{0, -9.81f, 0};
};

}  // namespace platform
