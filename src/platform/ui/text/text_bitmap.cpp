/*
 * Copies glyph coverage from atlas pages into an RGBA bitmap and can save the result as a PNG.
 * DrawGlyphQuads picks each quad's page, DrawQuad maps the quad back to whole pixels and texels
 * and clips it to the bitmap, and Blend mixes in the colour. Quads are drawn in the order given,
 * so later ones cover earlier ones.
 */
#include "platform/ui/text/text_bitmap.h"

#include <png.h>

#include <algorithm>

#include "platform/math/rounding.h"

namespace platform::typeset {
namespace {

void Blend(std::uint8_t* pixel, const Color& color, float alpha) {
  // The source alpha is 255 because `alpha` already carries the transparency; the pixel's own
  // alpha moves towards opaque by that share. White at alpha 0.5 over opaque black gives about 128
  // in the colour channels and keeps 255 in alpha.
  const float source[4] = {color.r * 255.0f, color.g * 255.0f, color.b * 255.0f, 255.0f};
  for (int channel = 0; channel < 4; ++channel) {
    float mixed = source[channel] * alpha + static_cast<float>(pixel[channel]) * (1 - alpha);
    pixel[channel] = static_cast<std::uint8_t>(RoundToInt(std::clamp(mixed, 0.0f, 255.0f)));
  }
}

void DrawQuad(const AtlasPage& page, const GlyphQuad& quad, float scale, RgbaBitmap& target) {
  // Quads are in layout pixels, so multiplying by the scale restores the glyph's size in texels,
  // and rounding removes the float error.
  int x0 = RoundToInt(quad.position.x * scale);
  int y0 = RoundToInt(quad.position.y * scale);
  int width = RoundToInt(quad.size.x * scale);
  int height = RoundToInt(quad.size.y * scale);
  int u0 = RoundToInt(quad.uv.x * static_cast<float>(page.width));
  int v0 = RoundToInt(quad.uv.y * static_cast<float>(page.height));
  // Starting at -y0 or -x0 skips what lies outside the bitmap while keeping texels aligned: with
  // x0 at -3, texel column 3 lands in bitmap column 0.
  for (int y = std::max(0, -y0); y < height && y0 + y < target.height; ++y) {
    for (int x = std::max(0, -x0); x < width && x0 + x < target.width; ++x) {
      std::uint8_t coverage = page.coverage[static_cast<std::size_t>(v0 + y) * page.width + u0 + x];
      if (coverage != 0) Blend(target.At(x0 + x, y0 + y), quad.color, quad.color.a * coverage / 255.0f);
    }
  }
}

}  // namespace

RgbaBitmap::RgbaBitmap(int width, int height, const Color& background)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * 4) {
  Color32 bytes = ToColor32(background);
  const std::uint8_t fill[4] = {bytes.r, bytes.g, bytes.b, bytes.a};
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = fill[i % 4];
}

void DrawGlyphQuads(const GlyphAtlas& atlas, std::span<const GlyphQuad> quads, RgbaBitmap& target, float pixel_scale) {
  for (const GlyphQuad& quad : quads) {
    DrawQuad(atlas.Pages()[static_cast<std::size_t>(quad.page)], quad, pixel_scale, target);
  }
}

bool WritePng(const RgbaBitmap& bitmap, const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.width);
  image.height = static_cast<png_uint_32>(bitmap.height);
  image.format = PNG_FORMAT_RGBA;
  // A negative stride tells the writer that the rows run from the bottom up.
  png_int_32 stride = -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image));
  bool written = png_image_write_to_file(&image, file.c_str(), 0, bitmap.pixels.data(), stride, nullptr) != 0;
  png_image_free(&image);
  return written;
}

}  // namespace platform::typeset
