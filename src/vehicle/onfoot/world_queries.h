#pragma once
// What the driver on foot needs of the world: the water and the floor around a point, and of his feet. The
// world's query component and the foot bones implement these; a scene or figure without them skips the step.

#include <glm/glm.hpp>

namespace talvyn {

// The height every downward floor or water ray reports when it hits nothing.
inline constexpr float kNothingBelow = -12000;  // m

// Water and floor under a point.
struct WhatAroundInfo {
  WhatAroundInfo() = default;
  WhatAroundInfo(bool inWaterArea, float depth, float surface)
      : isInWaterArea(inWaterArea), waterDepth(depth), waterHeight(surface), floorHeight(surface - depth) {}

  bool isInWaterArea = false;         // in water, and the surface lies no lower than the floor
  float waterDepth = 0;               // m, surface minus floor; negative where the surface is below the floor
  float waterHeight = kNothingBelow;  // m
  float floorHeight = kNothingBelow;  // m
};

// The world's query component on the scene object "TalvynPhysics".
class WorldWaterQuery {
 public:
  virtual ~WorldWaterQuery() = default;
  // Collects the scene's water volumes again.
  virtual void Init() = 0;
  virtual WhatAroundInfo WhatAround(glm::vec3 point) const = 0;
};

// One foot bone of the driver's figure, which plants the foot and moves the body by its slide.
class RacerFoot {
 public:
  virtual ~RacerFoot() = default;
  virtual float SoleHeight() const = 0;  // m, world height of the sole
  virtual void SetSupportFoot(bool supports) = 0;
  virtual void SetNetShadow(bool netshadow) = 0;
  // Forgets the remembered position and direction, so that the next frame moves nothing.
  virtual void ResetDeltaPos() = 0;
};

}  // namespace talvyn
