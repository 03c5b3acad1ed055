/*
 * Translates the toolkit's text settings into a typesetting request and the typeset glyphs back
 * into the toolkit's layout result. Each glyph carries a texture key made from its atlas page
 * number; `GlyphPageOf` turns such a key back into the number, so the two functions must agree on
 * its form.
 */
#include "platform/ui/drawing/font_text_layout.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "platform/ui/drawing/typesetter.h"
#include "platform/ui/ui_system.h"

namespace platform {
namespace {

// Glyph pages are named apart from sprite keys, which are asset paths and never start with a blank.
constexpr std::string_view kPagePrefix = " glyphs/";

TypesetRequest RequestFor(const TextSettings& settings, glm::vec2 box) {
  const bool bold = settings.fontStyle == FontStyle::kBold || settings.fontStyle == FontStyle::kBoldAndItalic;
  const bool italic = settings.fontStyle == FontStyle::kItalic || settings.fontStyle == FontStyle::kBoldAndItalic;
  // A visible outline is at least one pixel wide.
  const int outline = settings.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(settings.outlineWidth))) : 0;
  return {.box = box,
          .fontSize = settings.fontSize,
          .bold = bold,
          .italic = italic,
          .anchor = settings.alignment,
          .wrap = settings.wrap,
          .truncate = settings.clipToHeight,
          .richText = settings.richText,
          .bestFit = settings.bestFit,
          .bestFitMin = settings.bestFitMinSize,
          .bestFitMax = settings.bestFitMaxSize,
          .lineSpacing = settings.lineSpacing,
          .pixelScale = settings.pixelsPerUnit,
          .outline = outline,
          .outlineColor = settings.outlineColor};
}

}  // namespace

// Page 3 becomes " glyphs/3", with the leading blank.
std::string GlyphPageKey(int page) { return std::string(kPagePrefix) + std::to_string(page); }

std::optional<int> GlyphPageOf(std::string_view key) {
  if (!key.starts_with(kPagePrefix)) return std::nullopt;
  key.remove_prefix(kPagePrefix.size());
  int page = 0;
  auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), page);
  // The whole remainder must be a number: " glyphs/" fails to parse, " glyphs/3x" stops before the
  // end, and " glyphs/-1" parses but is negative.
  if (error != std::errc() || end != key.data() + key.size() || page < 0) return std::nullopt;
  return page;
}

void UseFontTextLayout(UiSystem& ui) {
  // Calling this again is harmless to a layout already set, so it can run before every build of
  // the draw lists.
  if (!ui.textLayout()) ui.SetTextLayout(std::make_shared<FontTextLayout>());
}

TextLayoutResult FontTextLayout::Layout(std::string_view text, const TextSettings& settings, glm::vec2 box) const {
  TypesetText typeset = Typeset(text, RequestFor(settings, box));
  TextLayoutResult result;
  result.glyphs.reserve(typeset.glyphs.size());
  for (const TypesetGlyph& glyph : typeset.glyphs) {
    // Glyphs on one page get equal keys, which lets neighbouring quads share a draw call.
    result.glyphs.push_back({glyph.rect, glyph.uv, glyph.color, GlyphPageKey(glyph.page)});
  }
  result.size = typeset.size;
  result.fontSize = typeset.fontSize;
  result.caretPositions = std::move(typeset.carets);
  result.lineHeight = typeset.lineHeight;
  return result;
}

}  // namespace platform
