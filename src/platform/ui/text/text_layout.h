#pragma once
// Lays a rich text out in a rectangle: alignment, wrapping, line spacing, overflow, best fit and an outline.
// The result is glyph quads over the font atlas, ready for the renderer or the CPU drawing in text_bitmap.h.
// Coordinates are pixels with y up, like the rest of the screen.

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/ui/text/font_style.h"
#include "platform/ui/text/text_anchor.h"

namespace platform::typeset {

class Fonts;

enum class HorizontalOverflow : std::uint8_t { kWrap, kOverflow };
enum class VerticalOverflow : std::uint8_t { kTruncate, kOverflow };

struct TextRect {
  float x = 0, y = 0;           // px, lower left corner
  float width = 0, height = 0;  // px
};

struct TextOutline {
  int width = 0;  // px around every glyph; 0 for none
  Color color{0, 0, 0, 1};
};

struct TextSettings {
  int font_size = 14;  // px
  FontStyle style = FontStyle::kRegular;
  Color color{1, 1, 1, 1};
  TextAnchor alignment = TextAnchor::kUpperLeft;
  HorizontalOverflow horizontal_overflow = HorizontalOverflow::kWrap;
  VerticalOverflow vertical_overflow = VerticalOverflow::kTruncate;
  float line_spacing = 1;  // times the line height
  bool rich_text = true;
  int max_tag_size = 64;  // px, the largest size a size tag can ask for
  // Best fit: the largest size between the two at which the text fits; size tags scale along.
  bool best_fit = false;
  int best_fit_min = 10;  // px
  int best_fit_max = 40;  // px
  TextOutline outline;
  // Screen pixels per layout pixel: glyphs are drawn this much larger and placed on whole screen pixels, so
  // text on a scaled canvas stays sharp. Quads and metrics stay in layout pixels.
  float pixel_scale = 1;
};

struct GlyphQuad {
  glm::vec2 position{0, 0};  // px, lower left corner
  glm::vec2 size{0, 0};      // px
  int page = 0;              // of the font atlas
  glm::vec4 uv{0, 0, 0, 0};  // lower left (x, y) and upper right (z, w) in the page
  Color color;
};

// A shown line: its characters in TextLayout::characters and where its pen starts.
struct LaidLine {
  std::size_t begin = 0, end = 0;
  float left = 0;      // px
  float baseline = 0;  // px
  float width = 0;     // px
};

struct TextLayout {
  std::vector<GlyphQuad> quads;  // outlines first, so that the letters draw over them
  std::u32string characters;     // the text without its tags, control characters removed
  std::vector<LaidLine> lines;   // the lines shown
  TextRect bounds;               // px, the boxes of the shown lines
  int font_size = 0;             // px, the size used (best fit's choice)
  bool fits = true;              // all shown inside the rectangle, with no word cut

  int line_count() const { return static_cast<int>(lines.size()); }
};

TextLayout LayOutText(Fonts& fonts, std::string_view text, const TextRect& rect, const TextSettings& settings);

// What a layout fitter asks for: the widest line without wrapping, and the height when wrapped at a width.
float PreferredWidth(Fonts& fonts, std::string_view text, const TextSettings& settings);
float PreferredHeight(Fonts& fonts, std::string_view text, const TextSettings& settings, float width);

}  // namespace platform::typeset
