/*
 * Answers height queries with rays cast straight down and, for points already under water, with
 * the collected boxes. Init has to run before the water queries, since it sets both the layer mask
 * and the box list. WhatAround puts the other queries together into one answer.
 */
#include "world/water/talvyn_physics.h"

#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "world/water/water_volumes.h"

namespace talvyn {

namespace {

constexpr glm::vec3 kDown{0, -1, 0};
constexpr float kRayLength = 20000;  // m

// The world height of a box's top face, through its object's pose.
float TopOf(const platform::BoxCollider& box) {
  // An upright, unscaled box 4 m high, centred on an object at height 10, gives 12. For a tilted
  // box this is the height of the top face's centre.
  return box.transform().TransformPoint(box.center() + glm::vec3(0, 0.5f * box.size().y, 0)).y;
}

}  // namespace

void TalvynPhysics::Init() {
  platform::World& w = world();
  WaterLayerMask = w.physics().GetMask({"Water"});
  WaterObjectsColliders.clear();
  for (const WaterVolume& volume : CollectWaterVolumes(w)) WaterObjectsColliders.push_back(volume.box);
}

bool TalvynPhysics::PointUpWater(glm::vec3 point, float& height) const {
  platform::RaycastHit hit;
  // A mask of 0 skips the ray and counts as no water.
  if (WaterLayerMask != 0 && world().physics().Raycast(point, kDown, hit, kRayLength, WaterLayerMask)) {
    height = hit.point.y;
    return true;
  }
  height = kNothingBelow;
  return false;
}

float TalvynPhysics::GetWaterHeight(glm::vec3 point) const {
  float height = kNothingBelow;
  if (PointUpWater(point, height)) return height;
  // Under the surface the ray finds nothing: the surface is the top of the volume the point is in.
  for (const auto& box : WaterObjectsColliders) {
    // The loop runs to the end, so the last box that holds the point decides where volumes
    // overlap.
    if (box && PointInOABB(point, *box)) height = TopOf(*box);
  }
  return height;
}

bool TalvynPhysics::isInWaterArea(glm::vec3 point) const {
  float surface = 0;
  return !WaterObjectsColliders.empty() && PointUpWater(point, surface);
}

float TalvynPhysics::GetTerrainHeightUnderFeet(glm::vec3 point) const {
  platform::Physics& physics = world().physics();
  platform::RaycastHit hit;
  if (physics.Raycast(point, kDown, hit, kRayLength, physics.GetMask({"Terrain", "Default", "Player"}))) {
    return hit.point.y;
  }
  return kNothingBelow;
}

TalvynPhysics::WhatAroundInfo TalvynPhysics::WhatAround(glm::vec3 point) const {
  const float surface = GetWaterHeight(point);
  const float floor = GetTerrainHeightUnderFeet(point);
  // Water below the ground does not count: with a surface at 3 m and a floor at 5 m the area flag
  // is false and the depth is -2 m. With no floor found the depth becomes huge, as the floor then
  // stands at -12000 m.
  WhatAroundInfo info(isInWaterArea(point) && !(surface < floor), surface - floor, surface);
  info.floorHeight = floor;
  return info;
}

}  // namespace talvyn
