#include "platform/ui/text/glyph_bitmap.h"

#include <algorithm>
#include <cmath>

namespace platform::typeset {
namespace {

// Weight of a source pixel at (dx, dy) from the target: full inside the radius, fading over the last pixel.
std::vector<float> DiscWeights(int radius) {
  int side = 2 * radius + 1;
  std::vector<float> weights(static_cast<std::size_t>(side) * side);
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
      weights[static_cast<std::size_t>(dy + radius) * side + dx + radius] =
          std::clamp(static_cast<float>(radius) + 0.5f - distance, 0.0f, 1.0f);
    }
  }
  return weights;
}

}  // namespace

GlyphBitmap Dilated(const GlyphBitmap& glyph, int radius) {
  if (radius <= 0 || glyph.width == 0 || glyph.height == 0) return glyph;
  GlyphBitmap grown{
      glyph.width + 2 * radius, glyph.height + 2 * radius, glyph.left - radius, glyph.bottom - radius, {}};
  grown.coverage.assign(static_cast<std::size_t>(grown.width) * grown.height, 0);
  std::vector<float> weights = DiscWeights(radius);
  int side = 2 * radius + 1;
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      float source = glyph.At(x, y);
      if (source == 0) continue;
      // Spread this pixel over the disc around it; the target keeps the strongest contribution.
      for (int dy = 0; dy < side; ++dy) {
        std::uint8_t* row = &grown.coverage[static_cast<std::size_t>(y + dy) * grown.width + x];
        for (int dx = 0; dx < side; ++dx) {
          auto value =
              static_cast<std::uint8_t>(std::lround(source * weights[static_cast<std::size_t>(dy) * side + dx]));
          row[dx] = std::max(row[dx], value);
        }
      }
    }
  }
  return grown;
}

}  // namespace platform::typeset
