#pragma once
// Where the sun's shadows are taken from, shared by both renderers so they pick the same casters.
#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "platform/render/draw_list.h"

namespace platform {

class Camera;
class Light;

// The shadow map's side per quality level; 0: no shadows.
int ShadowMapSize(int quality);

// What the sun sees: an orthographic box along its direction around the camera's near surroundings.
glm::mat4 SunViewProjection(const Light& sun, const Camera& camera, float shadow_distance);

struct ShadowView {
  glm::mat4 viewProjection{1};
  std::vector<DrawItem> casters;
};

// The sun's view and what casts into it, or nothing when the quality level or the sun has no shadows.
std::optional<ShadowView> ChooseShadowCasters(const RenderScene& scene, const Camera& camera, const LightSet& lights,
                                              int quality);

}  // namespace platform
