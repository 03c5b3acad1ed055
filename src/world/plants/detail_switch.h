#pragma once
// Switching between a near and a far mesh by the squared distance to the camera: one object's sets of
// renderers every frame (KorLOD2), or many pairs at one pair a frame (LodMaker).

#include <vector>

#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace talvyn {

using RendererList = std::vector<platform::Handle<platform::MeshRenderer>>;

class KorLOD2 : public platform::Component {
 public:
  int l2_sq_distance = 0;  // m²: beyond it the far set shows
  RendererList meshes_LOD1, meshes_LOD2;
  platform::Transform* camera = nullptr;
  platform::Transform* tr = nullptr;

  void Update() override;
};

class LodMaker : public platform::Component {
 public:
  platform::Transform* camTransform = nullptr;
  float Lod1MaxDistance = 50;   // m: beyond it neither mesh of a pair shows
  float Lod0MaxDistance = 200;  // m: beyond it the far mesh replaces the near one
  float Lod1MaxSquareDistance = 0, Lod0MaxSquareDistance = 0, currentSquareDistance = 0;
  RendererList Lods0, Lods1;  // pairs: near and far mesh of one thing
  int iterator = 0;
  int max_iteration = 0;

  void Start() override;
  void Update() override;
};

namespace plants {
void EnableAll(const RendererList& renderers, bool enabled);
}

}  // namespace talvyn
