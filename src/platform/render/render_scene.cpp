/*
 * Ties a world to its one RenderScene and keeps the scene's lists of what to draw. The lists hold
 * plain pointers, so whatever is added must be removed before it is destroyed.
 */
#include "platform/render/render_scene.h"

#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

constexpr std::string_view kAssetPath = "platform/render-scene";

}  // namespace

RenderScene& RenderScene::Of(World& world) {
  Resources& resources = world.resources();
  // The first call for a world registers the scene; later calls find it under the same path.
  if (!resources.HasAsset<RenderScene>(kAssetPath)) {
    resources.AddAsset<RenderScene>(std::string(kAssetPath), [] { return std::make_shared<RenderScene>(); });
  }
  return *resources.Load<RenderScene>(kAssetPath);
}

void RenderScene::RequestCube(Camera& camera, std::shared_ptr<Texture> cube) {
  cube_requests_.push_back({&camera, std::move(cube)});
}

void RenderScene::Add(MeshRenderer& renderer) {
  renderers_.push_back(&renderer);
  // The list and the grid must hold the same renderers, so Add and Remove change both.
  cull_grid_.Add(renderer);
}

void RenderScene::Remove(MeshRenderer& renderer) {
  std::erase(renderers_, &renderer);
  cull_grid_.Remove(renderer);
}

Camera* RenderScene::mainCamera() const {
  for (Camera* camera : cameras_) {
    if (camera->object().CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

}  // namespace platform
