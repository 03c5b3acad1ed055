#include "platform/render/null_renderer.h"

#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"

namespace platform {

void NullRenderer::Render(World& world) {
  RenderScene& scene = RenderScene::Of(world);
  stats_ = {};
  for (MeshRenderer* renderer : scene.renderers()) renderer->SetVisible(false);
  for (Camera* camera : CamerasInOrder(scene)) {
    camera->SetPixelSize(camera->targetTexture
                             ? glm::ivec2(camera->targetTexture->width(), camera->targetTexture->height())
                             : screen_size_);
    ++stats_.cameras;
    std::vector<DrawItem> items = BuildDrawList(scene, *camera);
    for (std::size_t first = 0; first < items.size();) {
      std::size_t last = BatchEnd(items, first);
      const DrawItem& item = items[first];
      ++stats_.drawCalls;
      stats_.triangles += static_cast<int>(item.mesh->triangles(item.submesh).size() / 3 * (last - first));
      first = last;
    }
  }
}

}  // namespace platform
