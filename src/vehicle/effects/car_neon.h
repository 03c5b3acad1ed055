#pragma once
// The neon underglow: a glow decal on the ground under the car, heading where the car heads.

#include "vehicle/effects/ground_decal.h"

namespace talvyn {

class CarNeon : public GroundDecal {
 public:
  platform::Transform* prnt = nullptr;  // the car, for the heading

  void Start() override;
  void Update() override;
};

}  // namespace talvyn
