/*
 * Measures the camera's ground distance every frame, first to switch the renderer on or off and
 * then, while the prop is drawn, to write the alpha into its material's tint.
 */
#include "world/effects/transparent_radius.h"

#include <algorithm>
#include <cmath>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace talvyn {

float FadeAlpha(float r, float min_radius, float max_radius) {
  if (r < min_radius) return 0;
  if (r > max_radius) return 1;
  // The returns above keep this between 0 and 1: with radii 10 and 20, r = 14 gives 0.4.
  return (r - min_radius) / (max_radius - min_radius);
}

void KorTransparentRadius::Start() {
  if (platform::Object* cam = world().Find("Cam")) camera_ = cam->transform();
}

void KorTransparentRadius::Update() {
  platform::Transform* camera = camera_.get();
  auto* renderer = GetComponent<platform::MeshRenderer>();
  if (!camera || !renderer) return;
  const glm::vec3 d = camera->position() - transform().position();
  // Offsets of 3 and 4 count as 7, not 5; height is ignored.
  const float r = std::abs(d.x) + std::abs(d.z);
  const bool shown = r < visibleRadius;
  renderer->SetEnabled(shown);
  if (shown && TransparentMaterial) {
    TransparentMaterial->SetColor("_TintColor", {1, 1, 1, FadeAlpha(r, minRad, maxRad)});
  }
}

}  // namespace talvyn
