/*
 * Turns the string into glyph quads by handing it to the text layout that the world's UI system
 * holds. Measuring and drawing both pass through Resolved, so they use the same canvas scale. No
 * result is kept: each call lays the text out again.
 */
#include "platform/ui/graphics/text.h"

#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/immediate.h"
#include "platform/ui/ui_system.h"

namespace platform {

TextSettings Text::Resolved() const {
  TextSettings resolved = settings;
  if (auto* canvas = object().GetComponentInParent<Canvas>()) resolved.pixelsPerUnit = canvas->scaleFactor();
  return resolved;
}

glm::vec2 Text::PreferredSize(float width) const {
  const TextLayout* layout = UiSystem::Of(world()).textLayout();
  if (!layout || text_.empty()) return glm::vec2(0);
  TextSettings measured = Resolved();
  measured.wrap = width > 0;
  // Best fit chooses a size from the box, but this box has no height, so the measurement goes by
  // fontSize itself.
  measured.bestFit = false;
  return layout->Layout(text_, measured, {width, 0}).size;
}

TextLayoutResult Text::Layout() const {
  const TextLayout* layout = UiSystem::Of(world()).textLayout();
  if (!layout) return {};
  return layout->Layout(text_, Resolved(), rectTransform().rect().size());
}

void Text::PopulateMesh(std::vector<UiQuad>& quads) const {
  if (text_.empty()) return;
  const Rect box = rectTransform().rect();
  for (const GlyphQuad& glyph : Layout().glyphs) {
    const Rect at{box.x + glyph.rect.x, box.y + glyph.rect.y, glyph.rect.width, glyph.rect.height};
    quads.push_back(QuadFor(at, glyph.uv, glyph.color));
    quads.back().texture = glyph.texture;
  }
}

}  // namespace platform
