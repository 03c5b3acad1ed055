/*
 * Places glyphs and carets on a plain grid, so that tests can work out positions and sizes by hand
 * from the character count and the font size.
 */
#pragma once
// A stand-in text layout: every character is a `size` x `size` cell, lines break only at '\n'.

#include "platform/text/utf8.h"
#include "platform/ui/graphics/text_layout.h"

namespace ui_test {

class FixedWidthTextLayout : public platform::TextLayout {
 public:
  platform::TextLayoutResult Layout(std::string_view text, const platform::TextSettings& settings,
                                    glm::vec2 box) const override {
    platform::TextLayoutResult result;
    const float cell = static_cast<float>(settings.fontSize);
    // A box without height gets a top of one cell, which puts the first line at y 0.
    const float top = box.y > 0 ? box.y : cell;
    float x = 0, line = 0, widest = 0;
    for (char32_t c : platform::DecodeUtf8(text)) {
      // Recorded before the line break is handled, so n characters give n + 1 caret positions with
      // the one after the loop.
      result.caretPositions.push_back({x, top - (line + 1) * cell});
      if (c == U'\n') {
        x = 0;
        ++line;
        continue;
      }
      result.glyphs.push_back({{x, top - (line + 1) * cell, cell, cell}, {0, 0, 1, 1}, platform::kWhite, "font"});
      x += cell;
      widest = std::max(widest, x);
    }
    result.caretPositions.push_back({x, top - (line + 1) * cell});
    result.lineHeight = cell;
    result.size = {widest, (line + 1) * cell};
    result.fontSize = settings.fontSize;
    return result;
  }
};

}  // namespace ui_test
