/*
 * Flattens one canvas layer into a list in drawing order, each entry carrying the clip, alpha and
 * raycast blocking gathered on the way down, so hit tests and drawing need not climb the tree
 * again. Entries hold plain pointers to graphics, so a list must not outlive them.
 */
#include "platform/ui/graphics/graphic_walk.h"

#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics/canvas_group.h"
#include "platform/ui/graphics/graphic.h"
#include "platform/ui/graphics/rect_mask.h"

namespace platform {
namespace {

struct WalkState {
  Rect clip;
  bool clipped = false;
  float alpha = 1;
  bool blocksRaycasts = true;
};

// `state` is passed by value: each object changes its own copy, so a group or mask affects its
// subtree but not its siblings.
void Walk(Object& object, bool is_layer_root, WalkState state, std::vector<GraphicEntry>& entries) {
  if (!object.activeInHierarchy()) return;
  // The layer's own canvas may be one that draws separately; without this exemption its walk would
  // end at once with nothing collected.
  if (!is_layer_root) {
    const auto* canvas = object.GetComponent<Canvas>();
    if (canvas && canvas->enabled() && canvas->drawsSeparately()) return;
  }
  if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
    // Nested groups multiply, so 0.5 inside 0.5 draws at 0.25. Once a group lets pointers through,
    // no group further down can block them again.
    state.alpha *= group->alpha;
    state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
  }
  if (const auto* mask = object.GetComponent<RectMask>(); mask && mask->enabled()) {
    const Rect area = RectTransform::Of(object).ScreenRect();
    // The first mask is taken whole, since the default clip is an empty rectangle and would cut
    // everything away. This comes before the graphics are collected, so a mask also clips those on
    // its own object.
    state.clip = state.clipped ? state.clip.Intersection(area) : area;
    state.clipped = true;
  }
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (graphic->enabled()) entries.push_back({graphic, state.clip, state.clipped, state.alpha, state.blocksRaycasts});
  }
  for (Transform* child : object.transform().children()) Walk(child->object(), false, state, entries);
}

}  // namespace

void CollectGraphics(Canvas& layer, std::vector<GraphicEntry>& entries) {
  Walk(layer.object(), true, WalkState{}, entries);
}

bool GraphicEntry::Hits(glm::vec2 screen_point) const {
  // Alpha is not looked at here, so a fully faded graphic still stops pointers unless a group or
  // its own flag says otherwise.
  if (!blocksRaycasts || !graphic->raycastTarget) return false;
  if (clipped && !clip.Contains(screen_point)) return false;
  return graphic->rectTransform().ContainsScreenPoint(screen_point) && graphic->IsRaycastLocationValid(screen_point);
}

Color GraphicEntry::drawnColor() const {
  Color color = graphic->color * graphic->tint();
  color.a *= alpha;
  return color;
}

void GraphicEntry::Draw(std::vector<UiQuad>& quads) const {
  const Color color = drawnColor();
  if (color.a <= 0) return;
  graphic->rectTransform().Sync();
  // The list may already hold other graphics' quads. Only those from here on are converted to
  // screen pixels; earlier ones already are.
  const std::size_t first = quads.size();
  graphic->PopulateMesh(quads);
  const Transform& transform = graphic->transform();
  for (std::size_t i = first; i < quads.size(); ++i) {
    UiQuad& quad = quads[i];
    for (glm::vec2& corner : quad.position) corner = glm::vec2(transform.TransformPoint(glm::vec3(corner, 0)));
    quad.color = quad.color * color;
    quad.clip = clip;
    quad.clipped = clipped;
  }
}

}  // namespace platform
