#pragma once
// One set of interface fonts for all text tests (opening them takes a while), and pixel helpers.

#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/text/fonts.h"
#include "platform/ui/text/text_bitmap.h"
#include "platform/ui/text/text_layout.h"

namespace text_test {

inline platform::typeset::Fonts& SharedFonts() {
  static platform::typeset::Fonts fonts;
  return fonts;
}

// The pixels drawn on a transparent bitmap, as [x0, x1) × [y0, y1); empty when nothing was drawn.
struct Ink {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0; }
};

inline Ink InkOf(const platform::typeset::RgbaBitmap& bitmap) {
  Ink ink{bitmap.width, bitmap.height, 0, 0};
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y)[3] == 0) continue;
      ink = {std::min(ink.x0, x), std::min(ink.y0, y), std::max(ink.x1, x + 1), std::max(ink.y1, y + 1)};
    }
  }
  return ink.x1 == 0 ? Ink{} : ink;
}

// Draws the layout on a transparent bitmap.
inline platform::typeset::RgbaBitmap Draw(const platform::typeset::TextLayout& layout, int width, int height) {
  platform::typeset::RgbaBitmap bitmap(width, height, {0, 0, 0, 0});
  platform::typeset::DrawGlyphQuads(SharedFonts().atlas(), layout.quads, bitmap);
  return bitmap;
}

}  // namespace text_test
