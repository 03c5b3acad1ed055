#pragma once
// What a text component asks of the text layout: glyph quads for a string in a box, and the size it needs.
// The font and layout code implements it; the interface only holds the string and its settings.

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/ui/geometry.h"
#include "platform/ui/text/text_anchor.h"

namespace platform {

using TextAnchor = typeset::TextAnchor;
enum class FontStyle { kNormal, kBold, kItalic, kBoldAndItalic };

struct TextSettings {
  std::string font;   // the font's key; empty: the default font
  int fontSize = 14;  // canvas units
  FontStyle fontStyle = FontStyle::kNormal;
  TextAnchor alignment = TextAnchor::kUpperLeft;
  bool richText = true;
  bool wrap = true;           // lines break at the box's width; otherwise they run past it
  bool clipToHeight = false;  // lines below the box are left out; otherwise they run past it
  bool bestFit = false;       // the largest size from bestFitMinSize to bestFitMaxSize that fits the box
  int bestFitMinSize = 10;
  int bestFitMaxSize = 40;
  float lineSpacing = 1;    // times the font's line height
  float pixelsPerUnit = 1;  // screen pixels per canvas unit, so glyphs are rasterised sharp
  float outlineWidth = 0;   // canvas units; 0: no outline
  Color outlineColor = kBlack;
};

struct GlyphQuad {
  Rect rect;  // canvas units, from the box's bottom left
  Rect uv;
  // White, or a rich-text colour; the text's own colour multiplies it when drawn.
  Color color = kWhite;
  std::string texture;
};

struct TextLayoutResult {
  std::vector<GlyphQuad> glyphs;
  glm::vec2 size{0};  // the laid-out text's extent, canvas units
  int fontSize = 0;   // the size used (best fit may pick another)
  // Where a caret stands before each character and after the last (characters + 1 entries): the bottom
  // of its line, from the box's bottom left, canvas units. Empty when the layout does not say.
  std::vector<glm::vec2> caretPositions;
  float lineHeight = 0;  // canvas units
};

class TextLayout {
 public:
  virtual ~TextLayout() = default;
  // `box` in canvas units; a dimension of 0 or less is unbounded.
  virtual TextLayoutResult Layout(std::string_view text, const TextSettings& settings, glm::vec2 box) const = 0;
};

}  // namespace platform
