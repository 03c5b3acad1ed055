/*
 * Queues labels and pictures, then turns them into quads in the order they were queued. Both kinds
 * share one item type, told apart by whether the text is empty. Draw leaves the queue untouched,
 * so an item is drawn again on each call until Clear runs.
 */
#include "platform/ui/immediate.h"

namespace platform {

UiQuad QuadFor(const Rect& area, const Rect& uv, Color color) {
  UiQuad quad;
  // Positions and texture coordinates both go bottom left, top left, top right, bottom right; a
  // different order in one of them would turn or mirror the picture.
  quad.position = {area.min(), glm::vec2(area.x, area.y + area.height), area.max(),
                   glm::vec2(area.x + area.width, area.y)};
  quad.uv = {uv.min(), glm::vec2(uv.x, uv.y + uv.height), uv.max(), glm::vec2(uv.x + uv.width, uv.y)};
  quad.color = color;
  return quad;
}

void ImmediateLayer::Label(const Rect& area, std::string text, const TextSettings& settings, Color color) {
  // Draw would take an item without text for a picture and fill the area with its colour.
  if (text.empty()) return;
  items_.push_back({area, std::move(text), settings, {}, color, {}, nullptr, nullptr});
}

void ImmediateLayer::Picture(const Rect& area, std::string texture, Color color, const Rect& uv) {
  items_.push_back({area, {}, {}, std::move(texture), color, uv, nullptr, nullptr});
}

void ImmediateLayer::Picture(const Rect& area, std::shared_ptr<Texture> picture,
                             std::shared_ptr<const Material> material) {
  items_.push_back({area, {}, {}, {}, kWhite, {0, 0, 1, 1}, std::move(picture), std::move(material)});
}

void ImmediateLayer::Clear() { items_.clear(); }

void ImmediateLayer::Draw(const TextLayout* text_layout, std::vector<UiQuad>& quads) const {
  for (const Item& item : items_) {
    if (item.text.empty()) {
      quads.push_back(QuadFor(item.area, item.uv, item.color));
      quads.back().texture = item.texture;
      quads.back().picture = item.picture;
      quads.back().material = item.material;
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
