#pragma once
// Draws glyph quads on the CPU, one atlas texel to a pixel, for pixel checks and for looking at layouts.

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/math/color.h"
#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/text/text_layout.h"

namespace platform::typeset {

// 8-bit RGBA, rows from the bottom up.
struct RgbaBitmap {
  RgbaBitmap(int width, int height, const Color& background);

  std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }

  int width;
  int height;
  std::vector<std::uint8_t> pixels;
};

// Blends the quads over the bitmap in order, one atlas texel to a pixel; `pixel_scale` is the layout's.
void DrawGlyphQuads(const GlyphAtlas& atlas, std::span<const GlyphQuad> quads, RgbaBitmap& target,
                    float pixel_scale = 1);

// Writes the bitmap as a PNG, top row first as the format wants. Returns false when the file cannot be written.
bool WritePng(const RgbaBitmap& bitmap, const std::filesystem::path& file);

}  // namespace platform::typeset
