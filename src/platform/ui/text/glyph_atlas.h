#pragma once
// The shared glyph texture: pages of 8-bit coverage that the renderer uploads, filled shelf by shelf.
// A page that is full stays as it is; the next glyph opens a new page.

#include <glm/vec4.hpp>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/ui/text/glyph_bitmap.h"

namespace platform::typeset {

// Rows run from the bottom up, so texture coordinates start at the bottom left like every other texture.
struct AtlasPage {
  int width = 0;   // px
  int height = 0;  // px
  std::vector<std::uint8_t> coverage;
  std::uint32_t version = 0;  // grows with every change, so the renderer knows when to upload again
};

// Where a glyph sits: its page and its pixel rectangle there (empty for blanks).
struct AtlasSlot {
  int page = 0;
  int x = 0, y = 0;           // px, lower left corner
  int width = 0, height = 0;  // px
};

class GlyphAtlas {
 public:
  explicit GlyphAtlas(int page_size = 1024);  // px, the side of a square page

  AtlasSlot Add(const GlyphBitmap& glyph);
  // (u0, v0, u1, v1): lower left and upper right corners of the slot in the page's texture coordinates.
  glm::vec4 Uv(const AtlasSlot& slot) const;

  std::span<const AtlasPage> Pages() const { return pages_; }

 private:
  struct Shelf {
    int y = 0;       // px, bottom of the shelf
    int height = 0;  // px
    int used = 0;    // px taken from the left
  };

  bool Place(int width, int height, AtlasSlot& slot);
  void OpenPage(int min_side);

  int page_size_;
  std::vector<AtlasPage> pages_;
  std::vector<Shelf> shelves_;  // of the newest page
  int shelves_top_ = 0;         // px, the first row above the newest page's shelves
};

}  // namespace platform::typeset
