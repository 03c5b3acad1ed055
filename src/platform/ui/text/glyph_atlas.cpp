/*
 * Packs glyph bitmaps into square pages. Add() lets Place() look for room on the newest page,
 * opens another page if there is none, and copies the pixels into the slot found. The shelf list
 * describes the newest page only, so earlier pages take no more glyphs and slots already handed
 * out stay valid.
 */
#include "platform/ui/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

namespace platform::typeset {
namespace {

constexpr int kPadding = 1;  // px of empty border around each glyph, so filtering never reaches a neighbour
// A glyph takes a shelf only when it fills this much of the shelf's height, which keeps waste low.
constexpr float kShelfFill = 0.7f;

}  // namespace

GlyphAtlas::GlyphAtlas(int page_size) : page_size_(std::max(page_size, 16)) {}

AtlasSlot GlyphAtlas::Add(const GlyphBitmap& glyph) {
  AtlasSlot slot;
  if (glyph.width == 0 || glyph.height == 0) return slot;
  int width = glyph.width + 2 * kPadding;
  int height = glyph.height + 2 * kPadding;
  if (pages_.empty() || !Place(width, height, slot)) {
    // The new page is at least as large as the padded glyph, so the second Place() finds room even
    // for a glyph bigger than the usual page.
    OpenPage(std::max(width, height));
    Place(width, height, slot);
  }
  AtlasPage& page = pages_[static_cast<std::size_t>(slot.page)];
  for (int row = 0; row < glyph.height; ++row) {
    // Both sides store rows from the bottom up, so they are copied in order. The padding around
    // them keeps the zeros the page was created with.
    std::memcpy(&page.coverage[static_cast<std::size_t>(slot.y + row) * page.width + slot.x],
                &glyph.coverage[static_cast<std::size_t>(row) * glyph.width], static_cast<std::size_t>(glyph.width));
  }
  ++page.version;
  return slot;
}

glm::vec4 GlyphAtlas::Uv(const AtlasSlot& slot) const {
  if (slot.width == 0) return {};
  const AtlasPage& page = pages_[static_cast<std::size_t>(slot.page)];
  auto width = static_cast<float>(page.width);
  auto height = static_cast<float>(page.height);
  return {static_cast<float>(slot.x) / width, static_cast<float>(slot.y) / height,
          static_cast<float>(slot.x + slot.width) / width, static_cast<float>(slot.y + slot.height) / height};
}

bool GlyphAtlas::Place(int width, int height, AtlasSlot& slot) {
  const AtlasPage& page = pages_.back();
  auto fits = [&](const Shelf& shelf) {
    // A shelf 20 px high takes padded glyphs of 15 to 20 px; one of 13 px gets a shelf of its own,
    // or shares a lower one.
    return height <= shelf.height && height >= shelf.height * kShelfFill && shelf.used + width <= page.width;
  };
  auto shelf = std::find_if(shelves_.begin(), shelves_.end(), fits);
  if (shelf == shelves_.end()) {
    if (shelves_top_ + height > page.height || width > page.width) return false;
    // A shelf is exactly as high as its first glyph and never grows, since the next shelf begins
    // right above it.
    shelves_.push_back({shelves_top_, height, 0});
    shelves_top_ += height;
    shelf = shelves_.end() - 1;
  }
  // The slot leaves out the padding, while `used` advances by the padded width.
  slot = {static_cast<int>(pages_.size()) - 1, shelf->used + kPadding, shelf->y + kPadding, width - 2 * kPadding,
          height - 2 * kPadding};
  shelf->used += width;
  return true;
}

void GlyphAtlas::OpenPage(int min_side) {
  int side = std::max(page_size_, min_side);
  pages_.push_back({side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side, 0), 1});
  // The old shelves belong to the page before; kept, they would steer glyphs to its rows.
  shelves_.clear();
  shelves_top_ = 0;
}

}  // namespace platform::typeset
