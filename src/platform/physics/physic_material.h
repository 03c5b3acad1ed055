#pragma once
// The surface of a collider: how it grips and bounces. Colliders share one by pointer, so a game table of
// surfaces can recognise the ground a ray found.

#include <string>

namespace platform {

struct PhysicMaterial {
  std::string name;
  // Two touching surfaces use the mean of their figures. Contacts slide with the dynamic friction; the static
  // figure is kept for the game's own surface tables.
  float dynamicFriction = 0.6f;  // 0 ice .. 1 rubber on concrete
  float staticFriction = 0.6f;
  float bounciness = 0;  // 0 no bounce .. 1 no energy lost
};

}  // namespace platform
