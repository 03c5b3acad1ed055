/*
 * Picks a detail level by comparing the thing's share of the camera's view height with each
 * level's threshold. Draws makes that choice anew on each call, then looks for the renderer in the
 * chosen level.
 */
#include "platform/render/lod_group.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/transform.h"

namespace platform {

// Old links are cleared before new ones are set, so a renderer found in both lists ends up linked.
void LodGroup::SetLevels(std::vector<Level> levels) {
  for (const Level& level : levels_) {
    for (const auto& renderer : level.renderers) {
      if (renderer) renderer->SetLodGroup(nullptr);
    }
  }
  levels_ = std::move(levels);
  for (const Level& level : levels_) {
    for (const auto& renderer : level.renderers) {
      if (renderer) renderer->SetLodGroup(this);
    }
  }
}

float LodGroup::WorldSize() const {
  glm::vec3 scale = glm::abs(transform().lossyScale());
  float largest_scale = std::max({scale.x, scale.y, scale.z});
  if (size > 0) return size * largest_scale;
  float largest = 0;
  for (const Level& level : levels_) {
    for (const auto& renderer : level.renderers) {
      if (!renderer) continue;
      glm::vec3 extent = renderer->bounds().size();
      largest = std::max({largest, extent.x, extent.y, extent.z});
    }
  }
  return largest;
}

int LodGroup::LevelFor(const Camera& camera, float bias) const {
  float distance = glm::length(transform().position() - camera.transform().position());
  // At 60 degrees and 10 m the view is 2 * 10 * tan(30°) = 11.5 m high, giving a 2 m thing a share
  // of 0.17. The floor on distance prevents a division by zero.
  float view_height = camera.orthographic
                          ? camera.orthographicSize * 2
                          : 2 * std::max(distance, 1e-3f) * std::tan(glm::radians(camera.fieldOfView) / 2);
  float share = WorldSize() / view_height * bias;
  // The first match wins, so levels must run from the highest threshold to the lowest.
  for (std::size_t i = 0; i < levels_.size(); ++i) {
    if (share >= levels_[i].screenRelativeHeight) return static_cast<int>(i);
  }
  return -1;
}

bool LodGroup::Draws(const Camera& camera, const MeshRenderer& renderer, float bias) const {
  int chosen = LevelFor(camera, bias);
  if (chosen < 0) return false;
  for (const auto& member : levels_[static_cast<std::size_t>(chosen)].renderers) {
    if (member.get() == &renderer) return true;
  }
  return false;
}

void LodGroup::OnDestroy() { SetLevels({}); }

}  // namespace platform
