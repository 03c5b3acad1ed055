#pragma once
// The bridge between the toolkit's texts and the font engine: the engine's headers stay on this side, and
// the toolkit's text layout reaches it only through these plain records.

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/ui/geometry.h"
#include "platform/ui/text/text_anchor.h"

namespace platform::typeset {
class GlyphAtlas;
}  // namespace platform::typeset

namespace platform {

struct TypesetRequest {
  glm::vec2 box{0};   // layout units; a dimension of 0 or less is unbounded
  int fontSize = 14;  // layout units
  bool bold = false, italic = false;
  typeset::TextAnchor anchor = typeset::TextAnchor::kUpperLeft;
  bool wrap = true, truncate = false, richText = true;
  bool bestFit = false;
  int bestFitMin = 10, bestFitMax = 40;
  float lineSpacing = 1;
  float pixelScale = 1;  // screen pixels per layout unit
  int outline = 0;       // layout units; 0: none
  Color outlineColor = kBlack;
};

struct TypesetGlyph {
  Rect rect;  // from the box's bottom left
  Rect uv;
  Color color = kWhite;
  int page = 0;
};

struct TypesetText {
  std::vector<TypesetGlyph> glyphs;
  glm::vec2 size{0};
  Rect bounds;  // the boxes of the shown lines, from the box's bottom left
  int lineCount = 0;
  int fontSize = 0;
  std::vector<glm::vec2> carets;  // before each character and after the last, on the bottom of its line
  float lineHeight = 0;
};

// Empty when the fonts cannot be opened (logged once).
TypesetText Typeset(std::string_view text, const TypesetRequest& request);

// The shared glyph atlas, or null while no text has opened the fonts.
const typeset::GlyphAtlas* InterfaceGlyphAtlas();

}  // namespace platform
