#pragma once
// Blob shadows under a car: straight down (carrying the car's ambient-occlusion decal "car_ao" when it has
// one) or cast along the scene's sun.

#include "vehicle/effects/ground_decal.h"

namespace talvyn {

class CarShadow : public GroundDecal {
 public:
  platform::Transform* tr_ao = nullptr;  // the car's "car_ao" decal; null for a plain shadow

  void Start() override;
  void Update() override;
};

class CarSunShadow : public GroundDecal {
 public:
  platform::Transform* sun = nullptr;  // the scene's "Sunlight"; without one the shadow falls straight down

  void Start() override;
  void Update() override;
};

}  // namespace talvyn
