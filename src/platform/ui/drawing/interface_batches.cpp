/*
 * Fetches the frame's draw lists from the interface system and cuts them into batches by one pass
 * over the quads in order. A batch borrows its texture key and pointers from the list, so the list
 * must outlive it unchanged.
 */
#include "platform/ui/drawing/interface_batches.h"

#include "platform/render/renderer.h"
#include "platform/scene/world.h"
#include "platform/ui/drawing/font_text_layout.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

constexpr int kTrianglesPerQuad = 2;

// Clip rectangles are compared only for clipped quads, since an unclipped batch stores an empty
// one.
bool SameBatch(const UiBatch& batch, const UiQuad& quad) {
  return !batch.material && !quad.material && batch.texture == quad.texture && batch.picture == quad.picture.get() &&
         batch.clipped == quad.clipped && (!quad.clipped || batch.clip == quad.clip);
}

}  // namespace

std::vector<UiBatch> BatchesOf(const DrawList& list) {
  std::vector<UiBatch> batches;
  for (std::size_t i = 0; i < list.quads.size(); ++i) {
    const UiQuad& quad = list.quads[i];
    // Only the last batch can grow, which keeps the drawing order. Textures A, A, B, A give three
    // batches of 2, 1 and 1 quads.
    if (!batches.empty() && SameBatch(batches.back(), quad)) {
      ++batches.back().count;
      continue;
    }
    batches.push_back(
        {quad.texture, quad.picture.get(), quad.material.get(), quad.clipped, quad.clipped ? quad.clip : Rect{}, i, 1});
  }
  return batches;
}

std::vector<DrawList> InterfaceDrawLists(World& world) {
  UiSystem* ui = UiSystem::Find(world);
  if (!ui) return {};
  // The layout must be in place before the lists are built, as texts are laid out with it.
  UseFontTextLayout(*ui);
  return ui->BuildDrawLists();
}

void CountInterface(std::span<const DrawList> lists, FrameStats& stats) {
  for (const DrawList& list : lists) {
    // Those four quads count as 3 draw calls and 8 triangles.
    stats.drawCalls += static_cast<int>(BatchesOf(list).size());
    stats.triangles += static_cast<int>(list.quads.size()) * kTrianglesPerQuad;
  }
}

}  // namespace platform
