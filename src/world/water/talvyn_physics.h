#pragma once
// The world's height queries on the scene object "TalvynPhysics": the water surface, the water depth and the
// floor under a point. The driver on foot senses the water with them, and the car puts its driver down on
// the ground with them when he gets out.

#include <glm/glm.hpp>

#include <vector>

#include "platform/physics/layers.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "vehicle/controller/driver_hooks.h"
#include "vehicle/onfoot/world_queries.h"

namespace platform {
class BoxCollider;
}

namespace talvyn {

class TalvynPhysics : public platform::Component, public WorldWaterQuery, public TerrainHeightQuery {
 public:
  using WhatAroundInfo = talvyn::WhatAroundInfo;

  void Start() override { Init(); }

  // Collects the water volumes again: at start, and whenever volumes may have been loaded.
  void Init() override;

  // A ray straight down finds a water surface: its height, else -12000 m.
  bool PointUpWater(glm::vec3 point, float& height) const;
  float GetWaterHeight(glm::vec3 point) const;
  bool isInWaterArea(glm::vec3 point) const;
  float GetTerrainHeightUnderFeet(glm::vec3 point) const override;
  WhatAroundInfo WhatAround(glm::vec3 point) const override;

  // One entry per water object, in the order the scene gives them; empty where it has no box.
  std::vector<platform::Handle<platform::BoxCollider>> WaterObjectsColliders;
  platform::LayerMask WaterLayerMask = 0;
};

}  // namespace talvyn
