/*
 * Makes and drops one map tile, by camera distance in play and by the two one-shot switches during
 * layout. `hasTerrain` guards both paths, so a tile is neither made twice nor dropped twice.
 */
#include "world/plants/terrain_square.h"

#include <cmath>

#include "platform/scene/world.h"
#include "world/plants/camera_facing.h"
#include "world/plants/layout_mode.h"

namespace talvyn {

void TerrainSquare::Awake() {
  my_transform = &transform();
  if (plants::Playing(world())) cam_transform = plants::MainCameraTransform(world());
}

void TerrainSquare::Update() {
  if (!plants::Playing(world())) {
    if (GenerateNow) {
      GenerateNow = false;
      if (!hasTerrain) CreateTerrain();
    }
    if (DestroyNow) {
      DestroyNow = false;
      if (hasTerrain) DestroyTerrain();
    }
    return;
  }
  // The camera may not have existed yet at Awake, so it is looked up until found.
  if (!cam_transform) cam_transform = plants::MainCameraTransform(world());
  if (!cam_transform) return;
  const glm::vec3 d = cam_transform->position() - my_transform->position();
  radius = std::abs(d.x) + std::abs(d.y) + std::abs(d.z);
  // Both tests are strict: at exactly VisibleRange nothing changes. An offset of (300, 0, 150)
  // counts as 450, beyond a range of 400, though the straight line is about 335.
  if (!hasTerrain && VisibleRange > radius) {
    CreateTerrain();
  } else if (hasTerrain && VisibleRange < radius) {
    DestroyTerrain();
  }
}

void TerrainSquare::CreateTerrain() {
  terrain = world().Instantiate("Road/" + tileTemplate, my_transform->position(), my_transform->rotation());
  // Set even if no tile came back, so a failed creation is not repeated every frame;
  // DestroyTerrain therefore checks the pointer.
  hasTerrain = true;
}

void TerrainSquare::DestroyTerrain() {
  if (terrain) world().DestroyImmediate(*terrain);
  terrain = nullptr;
  hasTerrain = false;
}

}  // namespace talvyn
