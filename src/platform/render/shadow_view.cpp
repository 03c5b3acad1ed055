#include "platform/render/shadow_view.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_scene.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/scene/transform.h"

namespace platform {

int ShadowMapSize(int quality) {
  constexpr int kSizes[] = {0, 0, 0, 1024, 1024, 2048, 2048};  // px
  return kSizes[std::clamp(quality, 0, kQualityLevels - 1)];
}

glm::mat4 SunViewProjection(const Light& sun, const Camera& camera, float shadow_distance) {
  // A sphere holding the nearer half of what the camera sees within the distance; the box encloses it.
  float radius = shadow_distance * 0.5f;
  glm::vec3 centre = camera.transform().position() + camera.transform().forward() * radius;
  glm::vec3 forward = sun.transform().forward();
  glm::vec3 up = std::abs(forward.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  glm::vec3 right = glm::normalize(glm::cross(up, forward));  // left-handed
  up = glm::cross(forward, right);
  // Casters up to two radii behind the centre, towards the sun, still throw their shadows in.
  glm::vec3 eye = centre - forward * (radius * 2);
  glm::mat4 pose(glm::vec4(right, 0), glm::vec4(up, 0), glm::vec4(forward, 0), glm::vec4(eye, 1));
  glm::mat4 view = glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(pose);
  return glm::ortho(-radius, radius, -radius, radius, 0.f, radius * 3) * view;
}

std::optional<ShadowView> ChooseShadowCasters(const RenderScene& scene, const Camera& camera, const LightSet& lights,
                                              int quality) {
  if (!ShadowMapSize(quality) || !lights.sun || lights.sun->shadows == LightShadows::kNone) return std::nullopt;
  float distance = std::min(scene.settings().shadowDistance, camera.farClipPlane);
  ShadowView view;
  view.viewProjection = SunViewProjection(*lights.sun, camera, distance);
  view.casters = BuildDrawList(scene, camera, view.viewProjection, LodBiasAt(quality));
  // Cut-out and see-through things cast none: their shapes come from their pictures.
  std::erase_if(view.casters, [](const DrawItem& item) {
    return !item.renderer->castShadows || item.queue >= render_queue::kAlphaTest;
  });
  return view;
}

}  // namespace platform
