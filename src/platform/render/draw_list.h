#pragma once
// What one camera draws this frame: the renderers that pass the layer mask, the per-layer distance and
// the frustum, one item per submesh, opaque ones in runs of one mesh and material from the nearest run to the
// farthest, transparent ones far to near.
// Both renderers build it, so the do-nothing one counts what the real one would draw.
#include <glm/glm.hpp>

#include <span>
#include <vector>

#include "platform/render/frustum.h"

namespace platform {

class Camera;
class Light;
class Material;
class Mesh;
class MeshRenderer;
class RenderScene;
struct Bounds;

struct DrawItem {
  MeshRenderer* renderer;
  const Mesh* mesh;
  const Material* material;
  int submesh;
  int queue;
  float distance;  // m, from the camera to the box centre
};

// `lod_bias` scales how large things look when their detail level is chosen (LodBiasAt()): below 1 they take
// their coarser levels nearer, and go sooner.
std::vector<DrawItem> BuildDrawList(const RenderScene& scene, const Camera& camera, float lod_bias = 1);
// The same through other matrices than the camera's own (a face of a cube picture).
std::vector<DrawItem> BuildDrawList(const RenderScene& scene, const Camera& camera, const glm::mat4& view_projection,
                                    float lod_bias = 1);

// The end of the run of items from `first` that one instanced call can draw: opaque repeats of one mesh,
// submesh and material whose shader takes instances. Each may have a main colour of its own ("_Color" on its
// renderer), which its instance carries; any other value of its own keeps it apart. Transparent items keep
// their far-to-near order.
std::size_t BatchEnd(std::span<const DrawItem> items, std::size_t first);

// Tells the components on each renderer of a camera's list that it is about to draw them (RenderObjectListener).
void NotifyWillRender(std::span<const DrawItem> items, Camera& camera);

// After every camera has drawn: renderers learn whether any drew them, and tell their listeners of changes.
void SettleVisibility(const RenderScene& scene);

// The cameras in drawing order: by depth, then by when they were enabled.
std::vector<Camera*> CamerasInOrder(const RenderScene& scene);

// The lights a camera's picture uses: the strongest sun and the nearest spots and points (a point is a spot
// whose cone is the whole sphere).
struct LightSet {
  static constexpr int kMaxSpots = 4;
  const Light* sun = nullptr;
  std::vector<const Light*> spots;
};
LightSet ChooseLights(const RenderScene& scene, const Camera& camera);

}  // namespace platform
