/*
 * Works out what a camera draws, in which order and under which lights. BuildDrawList() refreshes
 * the cull grid, tests the candidates it offers, makes one item per submesh and sorts them.
 * BatchEnd() depends on that order, because it joins neighbouring items only. NotifyWillRender()
 * takes a finished list, while SettleVisibility() goes through the scene's renderers, drawn or
 * not.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_set>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/lod_group.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/property_id.h"
#include "platform/render/render_scene.h"
#include "platform/scene/handle.h"
#include "platform/scene/object.h"

namespace platform {

namespace {

// The range check comes first because the shift below needs a valid bit number. Distance is
// measured to the box centre, as in CullGrid::Reaches(); the two must agree, or the grid could
// drop a cell whose renderers would pass here.
bool PassesLayer(const Camera& camera, int layer, float distance) {
  if (layer < 0 || layer >= kLayerCount) return false;
  if (!(camera.cullingMask & (1u << layer))) return false;
  float limit = camera.layerCullDistances[static_cast<std::size_t>(layer)];
  return limit <= 0 || distance <= limit;
}

// Opaque items go in runs of one mesh and material (what one instanced call can draw), the run with the
// nearest item first, and near to far within a run. Whatever is drawn first hides what lies behind it from the
// depth test, so a near dashboard or hill spares the rasteriser the pixels of all the land and forest behind.
// Transparent items go far to near.
struct SortKey {
  int queue;
  float runDistance;  // m: the nearest item of the run
  const Material* material;
  const Mesh* mesh;
  int submesh;
  float distance;
};

// The queue decides first, so past that line both items share one and testing a's is enough.
// Pointer order means nothing in itself; it just keeps the items of a run together.
bool DrawsBefore(const SortKey& a, const SortKey& b) {
  if (a.queue != b.queue) return a.queue < b.queue;
  if (a.queue >= render_queue::kTransparent) return a.distance > b.distance;
  if (a.runDistance != b.runDistance) return a.runDistance < b.runDistance;
  // Runs that start at the same distance keep apart, so that neither splits the other.
  if (a.material != b.material) return a.material < b.material;
  if (a.mesh != b.mesh) return a.mesh < b.mesh;
  if (a.submesh != b.submesh) return a.submesh < b.submesh;
  return a.distance < b.distance;
}

// Finds the nearest item of each run, then sorts by it. With mesh A at 5 m and 40 m and mesh B at
// 10 m, all opaque, of one queue and one material, the runs start at 5 and 10, so the order is A
// 5, A 40, B 10: A stays whole although B is nearer than its second item.
void SortForDrawing(std::vector<DrawItem>& items) {
  using Run = std::tuple<const Material*, const Mesh*, int>;
  std::map<Run, float> nearest;  // m
  for (const DrawItem& item : items) {
    auto [at, added] = nearest.try_emplace({item.material, item.mesh, item.submesh}, item.distance);
    if (!added) at->second = std::min(at->second, item.distance);
  }
  // Sorts small keys with an index beside them, then copies each item once into its final place.
  std::vector<std::pair<SortKey, std::size_t>> keys;
  keys.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    const DrawItem& item = items[i];
    const float run = nearest.at({item.material, item.mesh, item.submesh});
    keys.push_back({{item.queue, run, item.material, item.mesh, item.submesh, item.distance}, i});
  }
  std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return DrawsBefore(a.first, b.first); });
  std::vector<DrawItem> sorted;
  sorted.reserve(items.size());
  for (const auto& key : keys) sorted.push_back(items[key.second]);
  items = std::move(sorted);
}

}  // namespace

std::vector<DrawItem> BuildDrawList(const RenderScene& scene, const Camera& camera, float lod_bias) {
  return BuildDrawList(scene, camera, camera.projectionMatrix() * camera.worldToCameraMatrix(), lod_bias);
}

std::vector<DrawItem> BuildDrawList(const RenderScene& scene, const Camera& camera, const glm::mat4& view_projection,
                                    float lod_bias) {
  Frustum frustum(view_projection);
  // The eye comes from the camera's pose even when the matrix is another one, so distances, layer
  // limits and sorting are the same for each face of a cube picture.
  glm::vec3 eye = camera.transform().position();
  CullGrid& grid = scene.cullGrid();
  // Must come before the visit: the entries' box, mesh and layer are used below without another
  // look at the renderer.
  grid.Refresh();
  std::vector<DrawItem> items;
  grid.ForEachCandidate(camera, frustum, eye, [&](const CullGrid::Entry& entry) {
    MeshRenderer* renderer = entry.renderer;
    const Mesh* mesh = entry.mesh;
    // With no materials, the size() - 1 below would wrap round to a huge index.
    if (!mesh || mesh->triangleCount() == 0 || renderer->sharedMaterials().empty()) return;
    float distance = glm::length(entry.bounds.center - eye);
    // The grid tested whole cells, so a renderer it offers may still be out of range, out of view
    // or on a masked layer.
    if (!PassesLayer(camera, entry.layer, distance) || !frustum.Intersects(entry.bounds)) return;
    if (const LodGroup* group = renderer->lodGroup(); group && !group->Draws(camera, *renderer, lod_bias)) return;
    // Reached only after the layer, frustum and detail-level tests, so a renderer that fails them
    // is not marked by this camera.
    renderer->MarkDrawn();
    const auto& materials = renderer->sharedMaterials();
    for (int submesh = 0; submesh < mesh->subMeshCount(); ++submesh) {
      // Extra submeshes take the last material.
      const Material* material =
          materials[std::min<std::size_t>(static_cast<std::size_t>(submesh), materials.size() - 1)].get();
      if (!material || material->shader()->missing()) continue;
      items.push_back({renderer, mesh, material, submesh, material->renderQueue(), distance});
    }
  });
  SortForDrawing(items);
  return items;
}

// `first` must be a valid index. The result is at least first + 1, so a caller that steps from end
// to end always advances. If items 0 to 2 match and item 3 has a value of its own besides the
// colour, a call from 0 returns 3.
std::size_t BatchEnd(std::span<const DrawItem> items, std::size_t first) {
  const DrawItem& head = items[first];
  std::size_t last = first + 1;
  // Looked up once, on the first call; being static, it needs no capture in the lambdas below.
  static const int main_color = PropertyToId("_Color");
  auto plain = [](const DrawItem& item) {
    const auto& own = item.renderer->properties().entries();
    // True for an empty block too, so a renderer with no values of its own can join.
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

void NotifyWillRender(std::span<const DrawItem> items, Camera& camera) {
  // A listener may draw other pictures, or disable renderers: gather the renderers first, each once, in the
  // order they draw.
  std::vector<Handle<MeshRenderer>> renderers;
  std::unordered_set<const MeshRenderer*> seen;
  for (const DrawItem& item : items) {
    // One renderer has an item per submesh; insert() reports true only the first time, so its
    // listeners are told once per list.
    if (seen.insert(item.renderer).second) renderers.emplace_back(item.renderer);
  }
  for (const Handle<MeshRenderer>& handle : renderers) {
    MeshRenderer* renderer = handle.get();
    // Checked at its turn rather than while gathering, since a listener called earlier in this
    // loop may have changed it.
    if (!renderer || !renderer->isActiveAndEnabled()) continue;
    for (const auto& component : renderer->object().components()) {
      if (!component->isActiveAndEnabled()) continue;
      if (auto* listener = dynamic_cast<RenderObjectListener*>(component.get())) listener->OnWillRenderObject(camera);
    }
  }
}

void SettleVisibility(const RenderScene& scene) {
  // Listeners may disable renderers, which leaves the scene's list: walk a copy.
  std::vector<MeshRenderer*> renderers(scene.renderers().begin(), scene.renderers().end());
  for (MeshRenderer* renderer : renderers) renderer->SettleVisibility();
}

std::vector<Camera*> CamerasInOrder(const RenderScene& scene) {
  std::vector<Camera*> cameras(scene.cameras().begin(), scene.cameras().end());
  // A stable sort keeps cameras of equal depth in the scene's order; a plain sort could swap them.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  return cameras;
}

LightSet ChooseLights(const RenderScene& scene, const Camera& camera) {
  LightSet set;
  glm::vec3 eye = camera.transform().position();
  std::vector<std::pair<float, const Light*>> spots;
  for (const Light* light : scene.lights()) {
    if (light->type == LightType::kDirectional) {
      // Strictly greater, so of two equally strong suns the first in the scene's list stays.
      if (!set.sun || light->intensity > set.sun->intensity) set.sun = light;
    } else {
      // Ranks by how far the eye is from the edge of the light's range, negative inside it. A
      // light 50 m away with range 45 (gap 5) goes before one 20 m away with range 10 (gap 10).
      float gap = glm::length(light->transform().position() - eye) - light->range;
      spots.emplace_back(gap, light);
    }
  }
  std::sort(spots.begin(), spots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::size_t most =
      static_cast<std::size_t>(std::clamp(scene.settings().pixelLightCount, 0, LightSet::kMaxSpots));
  for (std::size_t i = 0; i < spots.size() && i < most; ++i) set.spots.push_back(spots[i].second);
  return set;
}

}  // namespace platform
