/*
 * Shows near or far meshes by squared distance to the camera. KorLOD2 decides for its whole set
 * every frame, while LodMaker takes one pair a frame in turn, so a pair among 100 is checked every
 * 100 frames.
 */
#include "world/plants/detail_switch.h"

#include "platform/scene/world.h"
#include "world/plants/camera_facing.h"
#include "world/plants/plant_distances.h"

namespace talvyn {

namespace plants {

void EnableAll(const RendererList& renderers, bool enabled) {
  for (const auto& renderer : renderers) {
    if (renderer) renderer->SetEnabled(enabled);
  }
}

}  // namespace plants

namespace {

void Enable(const platform::Handle<platform::MeshRenderer>& renderer, bool enabled) {
  if (renderer) renderer->SetEnabled(enabled);
}

}  // namespace

void KorLOD2::Update() {
  if (!tr) tr = &transform();
  if (!camera) camera = plants::MainCameraTransform(world());
  if (!camera) return;
  // The limit is already squared: 2500 switches at 50 m, and at exactly 50 m the near set shows.
  const bool far = plants::SquaredDistance(tr->position(), camera->position()) > static_cast<float>(l2_sq_distance);
  plants::EnableAll(meshes_LOD2, far);
  plants::EnableAll(meshes_LOD1, !far);
}

void LodMaker::Start() {
  camTransform = plants::MainCameraTransform(world());
  // Update reads only these squares and the pair count, so later changes to the distances have no
  // effect and Lods0 must not shrink. An empty list gives -1, which stops Update.
  Lod1MaxSquareDistance = Lod1MaxDistance * Lod1MaxDistance;
  Lod0MaxSquareDistance = Lod0MaxDistance * Lod0MaxDistance;
  max_iteration = static_cast<int>(Lods0.size()) - 1;
}

void LodMaker::Update() {
  if (max_iteration < 0) return;
  if (!camTransform) camTransform = plants::MainCameraTransform(world());
  if (!camTransform) return;
  // Advances before use: with three pairs the frames visit 1, 2, 0.
  if (++iterator > max_iteration) iterator = 0;
  const auto index = static_cast<std::size_t>(iterator);
  const platform::MeshRenderer* near = Lods0[index].get();
  if (!near) return;
  currentSquareDistance = plants::SquaredDistance(near->transform().position(), camTransform->position());
  // Serves as the far mesh of a pair past the end of Lods1; Enable skips it.
  const platform::Handle<platform::MeshRenderer> none;
  const auto& far = index < Lods1.size() ? Lods1[index] : none;
  if (currentSquareDistance > Lod1MaxSquareDistance) {
    Enable(Lods0[index], false);
    Enable(far, false);
  } else if (currentSquareDistance > Lod0MaxSquareDistance) {
    Enable(Lods0[index], false);
    Enable(far, true);
  } else {
    Enable(Lods0[index], true);
    Enable(far, false);
  }
}

}  // namespace talvyn
