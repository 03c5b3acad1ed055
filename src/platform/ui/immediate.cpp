#include "platform/ui/immediate.h"

namespace platform {

UiQuad QuadFor(const Rect& area, const Rect& uv, Color color) {
  UiQuad quad;
  quad.position = {area.min(), glm::vec2(area.x, area.y + area.height), area.max(),
                   glm::vec2(area.x + area.width, area.y)};
  quad.uv = {uv.min(), glm::vec2(uv.x, uv.y + uv.height), uv.max(), glm::vec2(uv.x + uv.width, uv.y)};
  quad.color = color;
  return quad;
}

void ImmediateLayer::Label(const Rect& area, std::string text, const TextSettings& settings, Color color) {
  if (text.empty()) return;
  items_.push_back({area, std::move(text), settings, {}, color, {}});
}

void ImmediateLayer::Picture(const Rect& area, std::string texture, Color color, const Rect& uv) {
  items_.push_back({area, {}, {}, std::move(texture), color, uv});
}

void ImmediateLayer::Clear() { items_.clear(); }

void ImmediateLayer::Draw(const TextLayout* text_layout, std::vector<UiQuad>& quads) const {
  for (const Item& item : items_) {
    if (item.text.empty()) {
      quads.push_back(QuadFor(item.area, item.uv, item.color));
      quads.back().texture = item.texture;
      continue;
    }
    if (!text_layout) continue;
    for (const GlyphQuad& glyph : text_layout->Layout(item.text, item.settings, item.area.size()).glyphs) {
      const Rect at{item.area.x + glyph.rect.x, item.area.y + glyph.rect.y, glyph.rect.width, glyph.rect.height};
      quads.push_back(QuadFor(at, glyph.uv, glyph.color * item.color));
      quads.back().texture = glyph.texture;
    }
  }
}

}  // namespace platform
