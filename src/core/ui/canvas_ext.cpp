/*
 * Projects a world point through a camera to a viewport fraction and scales that to the canvas.
 */
#include "core/ui/canvas_ext.h"

#include "platform/render/camera.h"
#include "platform/render/render_scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace talvyn {

glm::vec2 CanvasExt::WorldToCanvas(platform::Canvas& canvas, glm::vec3 world_point, const platform::Camera* camera) {
  if (!camera) camera = platform::RenderScene::Of(canvas.world()).mainCamera();
  if (!camera) return glm::vec2(0);
  const glm::vec2 viewport(camera->WorldToViewportPoint(world_point));
  canvas.FitToScreen();
  const glm::vec2 size = platform::RectTransform::Of(canvas.object()).rect().size();
  // Moves the origin from corner to centre: 0.75 across a canvas 800 wide is 600 - 400 = 200.
  return viewport * size - size * 0.5f;
}

}  // namespace talvyn
