#include "platform/render/draw_list.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/lod_group.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/property_id.h"
#include "platform/render/render_scene.h"
#include "platform/scene/object.h"

namespace platform {

namespace {

bool PassesLayer(const Camera& camera, int layer, float distance) {
  if (layer < 0 || layer >= kLayerCount) return false;
  if (!(camera.cullingMask & (1u << layer))) return false;
  float limit = camera.layerCullDistances[static_cast<std::size_t>(layer)];
  return limit <= 0 || distance <= limit;
}

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
  if (a.queue != b.queue) return a.queue < b.queue;
  if (a.queue >= render_queue::kTransparent) return a.distance > b.distance;
  // Fewer state changes: group by shader, then material, then mesh; near first to save fill.
  if (a.material->shader() != b.material->shader()) return a.material->shader() < b.material->shader();
  if (a.material != b.material) return a.material < b.material;
  if (a.mesh != b.mesh) return a.mesh < b.mesh;
  return a.distance < b.distance;
}

}  // namespace

std::vector<DrawItem> BuildDrawList(const RenderScene& scene, const Camera& camera) {
  return BuildDrawList(scene, camera, camera.projectionMatrix() * camera.worldToCameraMatrix());
}

std::vector<DrawItem> BuildDrawList(const RenderScene& scene, const Camera& camera, const glm::mat4& view_projection) {
  Frustum frustum(view_projection);
  glm::vec3 eye = camera.transform().position();
  CullGrid& grid = scene.cullGrid();
  grid.Refresh();
  std::vector<DrawItem> items;
  grid.ForEachCandidate(camera, frustum, eye, [&](const CullGrid::Entry& entry) {
    MeshRenderer* renderer = entry.renderer;
    const Mesh* mesh = entry.mesh;
    if (!mesh || mesh->triangleCount() == 0 || renderer->sharedMaterials().empty()) return;
    float distance = glm::length(entry.bounds.center - eye);
    if (!PassesLayer(camera, entry.layer, distance) || !frustum.Intersects(entry.bounds)) return;
    if (const LodGroup* group = renderer->lodGroup(); group && !group->Draws(camera, *renderer)) return;
    renderer->MarkDrawn();
    const auto& materials = renderer->sharedMaterials();
    for (int submesh = 0; submesh < mesh->subMeshCount(); ++submesh) {
      // Extra submeshes take the last material.
      const Material* material =
          materials[std::min<std::size_t>(static_cast<std::size_t>(submesh), materials.size() - 1)].get();
      if (!material) continue;
      items.push_back({renderer, mesh, material, submesh, material->renderQueue(), distance});
    }
  });
  std::sort(items.begin(), items.end(), DrawsBefore);
  return items;
}

std::size_t BatchEnd(std::span<const DrawItem> items, std::size_t first) {
  const DrawItem& head = items[first];
  std::size_t last = first + 1;
  static const int main_color = PropertyToId("_Color");
  auto plain = [](const DrawItem& item) {
    const auto& own = item.renderer->properties().entries();
    return std::all_of(own.begin(), own.end(),
                       [](const PropertyBlock::Entry& entry) { return entry.id == main_color; });
  };
  if (!head.material->shader()->state().instancing || head.queue >= render_queue::kTransparent || !plain(head)) {
    return last;
  }
  while (last < items.size() && items[last].material == head.material && items[last].mesh == head.mesh &&
         items[last].submesh == head.submesh && plain(items[last])) {
    ++last;
  }
  return last;
}

void SettleVisibility(const RenderScene& scene) {
  // Listeners may disable renderers, which leaves the scene's list: walk a copy.
  std::vector<MeshRenderer*> renderers(scene.renderers().begin(), scene.renderers().end());
  for (MeshRenderer* renderer : renderers) renderer->SettleVisibility();
}

std::vector<Camera*> CamerasInOrder(const RenderScene& scene) {
  std::vector<Camera*> cameras(scene.cameras().begin(), scene.cameras().end());
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cameras;
}

LightSet ChooseLights(const RenderScene& scene, const Camera& camera) {
  LightSet set;
  glm::vec3 eye = camera.transform().position();
  std::vector<std::pair<float, const Light*>> spots;
  for (const Light* light : scene.lights()) {
    if (light->type == LightType::kDirectional) {
      if (!set.sun || light->intensity > set.sun->intensity) set.sun = light;
    } else {
      float gap = glm::length(light->transform().position() - eye) - light->range;
      spots.emplace_back(gap, light);
    }
  }
  std::sort(spots.begin(), spots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < spots.size() && i < LightSet::kMaxSpots; ++i) set.spots.push_back(spots[i].second);
  return set;
}

}  // namespace platform
