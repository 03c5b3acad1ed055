/*
 * Runs a frame's camera work without a graphics card, so that hooks, listeners and image effects
 * are still called and the statistics still fill. Render takes the cube requests first, then the
 * cameras in order, then settles visibility and adds the interface. DrawCamera does one camera's
 * steps, and Count turns each draw list into draw calls and triangles in stats_.
 */
#include "platform/render/null_renderer.h"

#include <list>

#include "platform/render/camera.h"
#include "platform/render/camera_hooks.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/render/shadow_view.h"
#include "platform/render/texture.h"
#include "platform/ui/drawing/interface_batches.h"

namespace platform {

namespace {

// Hands out pictures and draws nothing into them.
class NoBlitter : public Blitter {
 public:
  void Blit(Texture&, Texture&, const Material*) override {}
  Texture& Temporary(int width, int height) override {
    return pictures_.emplace_back(width, height, TextureOptions{.mipmaps = false, .renderTarget = true});
  }

 private:
  // A list, because adding to it leaves earlier elements in place: effects hold references to
  // pictures while asking for more.
  std::list<Texture> pictures_;
};

void RunEffects(const CameraHooks& hooks, glm::ivec2 size) {
  if (hooks.effects.empty()) return;
  NoBlitter blitter;
  Texture* source = &blitter.Temporary(size.x, size.y);
  for (ImageEffect* effect : hooks.effects) {
    Texture& destination = blitter.Temporary(size.x, size.y);
    effect->OnRenderImage(*source, destination, blitter);
    // Effects form a chain: what one was given to write is what the next one reads.
    source = &destination;
  }
}

}  // namespace

Texture NullRenderer::ReadScreen() {
  // Nothing was drawn: a black screen.
  Texture screen(screen_size_.x, screen_size_.y, TextureOptions{.mipmaps = false});
  screen.Fill({0, 0, 0, 1});
  return screen;
}

void NullRenderer::Count(const std::vector<DrawItem>& items) {
  for (std::size_t first = 0; first < items.size();) {
    // Items from first up to last go out as one draw call, yet each adds its triangles: five items
    // of a 12-corner submesh count as 1 call and 20 triangles.
    std::size_t last = BatchEnd(items, first);
    const DrawItem& item = items[first];
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(item.mesh->triangles(item.submesh).size() / 3 * (last - first));
    first = last;
  }
}

void NullRenderer::DrawCamera(const RenderScene& scene, Camera& camera) {
  glm::ivec2 size =
      camera.targetTexture ? glm::ivec2(camera.targetTexture->width(), camera.targetTexture->height()) : screen_size_;
  camera.SetPixelSize(size);
  CameraHooks hooks = CameraHooks::Of(camera);
  // This hook runs before the draw list is built, so a camera it moves is culled from its new
  // place.
  hooks.PreCull(camera);
  ++stats_.cameras;
  std::vector<DrawItem> items = BuildDrawList(scene, camera, LodBiasAt(quality_));
  NotifyWillRender(items, camera);
  // Set again because the listeners just notified may have drawn through this camera or changed
  // its size.
  camera.SetPixelSize(size);
  hooks.PreRender(camera);
  if (auto shadows = ChooseShadowCasters(scene, camera, ChooseLights(scene, camera), quality_)) Count(shadows->casters);
  Count(items);
  hooks.PostRender(camera);
  RunEffects(hooks, size);
}

void NullRenderer::Render(World& world) {
  RenderScene& scene = RenderScene::Of(world);
  stats_ = {};
  for (auto& request : scene.TakeCubeRequests()) {
    // The handle is empty if the camera has gone since it asked. A cube counts as one camera,
    // though every face has a draw list of its own.
    if (Camera* camera = request.camera.get()) {
      ++stats_.cameras;
      for (int face = 0; face < kCubeFaces; ++face)
        Count(BuildDrawList(scene, *camera, camera->CubeFaceViewProjection(face), LodBiasAt(quality_)));
    }
  }
  // Lets code called during the loop below draw a camera at once, provided it has a target
  // texture. The function holds a reference to the local scene, so it is taken away again before
  // Render returns.
  scene.SetImmediateDrawer([this, &scene](Camera& camera) {
    if (camera.targetTexture) DrawCamera(scene, camera);
  });
  for (Camera* camera : CamerasInOrder(scene)) DrawCamera(scene, *camera);
  scene.SetImmediateDrawer(nullptr);
  SettleVisibility(scene);
  CountInterface(InterfaceDrawLists(world), stats_);
}

}  // namespace platform
