#pragma once
// One character's coverage picture, placed relative to the pen on the baseline.

#include <cstdint>
#include <vector>

namespace platform::typeset {

struct GlyphBitmap {
  int width = 0;                       // px
  int height = 0;                      // px
  int left = 0;                        // px from the pen to the first column
  int bottom = 0;                      // px from the baseline up to the lowest row (negative below the baseline)
  std::vector<std::uint8_t> coverage;  // width × height, rows from the bottom up, 0 empty to 255 covered

  std::uint8_t At(int x, int y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }
};

// The glyph grown by `radius` pixels on every side with soft edges: drawn behind the glyph it makes an outline.
GlyphBitmap Dilated(const GlyphBitmap& glyph, int radius);

}  // namespace platform::typeset
