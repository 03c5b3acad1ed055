/*
 * Lays out text with the real interface font and checks glyph boxes, caret positions, wrapping,
 * clipping and best fit, along with the keys that tie a glyph to its atlas page. Exact glyph sizes
 * depend on the font, so most checks compare results with the box, the line height or one another.
 * Coordinates start at the bottom left of the box and y grows upwards.
 */
#include "platform/ui/drawing/font_text_layout.h"

#include <gtest/gtest.h>

#include "platform/ui/drawing/typesetter.h"
#include "platform/ui/text/glyph_atlas.h"

namespace {

using platform::FontTextLayout;
using platform::GlyphPageKey;
using platform::GlyphPageOf;
using platform::TextAnchor;
using platform::TextLayoutResult;
using platform::TextSettings;

// Rich text is off, so the test strings are laid out as they are written.
TextSettings Plain(int size) {
  TextSettings settings;
  settings.fontSize = size;
  settings.richText = false;
  return settings;
}

TEST(FontTextLayout, GlyphsOfBothLanguagesStayInTheirBoxAndNameAtlasPages) {
  // Narrow enough that both sentences must wrap at size 24.
  const glm::vec2 box{160, 90};
  for (const char* text : {"Start the engine now", "Заведите двигатель сейчас"}) {
    SCOPED_TRACE(text);
    TextSettings settings = Plain(24);
    settings.alignment = TextAnchor::kMiddleCenter;
    TextLayoutResult result = FontTextLayout().Layout(text, settings, box);
    ASSERT_GT(result.glyphs.size(), 10u);
    // Read after Layout, so its pages include those that the new glyphs name.
    const platform::typeset::GlyphAtlas* atlas = platform::InterfaceGlyphAtlas();
    ASSERT_NE(atlas, nullptr);
    for (const platform::GlyphQuad& glyph : result.glyphs) {
      EXPECT_GE(glyph.rect.x, 0);
      EXPECT_GE(glyph.rect.y, 0);
      EXPECT_LE(glyph.rect.x + glyph.rect.width, box.x);
      EXPECT_LE(glyph.rect.y + glyph.rect.height, box.y);
      // A glyph carries its page as a texture key, which must decode to an index within the atlas.
      std::optional<int> page = GlyphPageOf(glyph.texture);
      ASSERT_TRUE(page);
      EXPECT_LT(static_cast<std::size_t>(*page), atlas->Pages().size());
      EXPECT_GE(glyph.uv.x, 0);
      EXPECT_LE(glyph.uv.x + glyph.uv.width, 1);
    }
    // Wrapped onto two lines.
    EXPECT_GT(result.size.y, 1.5f * result.lineHeight);
    EXPECT_EQ(result.fontSize, 24);
  }
}

TEST(FontTextLayout, CaretsStandOnTheBottomOfEachLineAtThePen) {
  TextLayoutResult result = FontTextLayout().Layout("ab\nдг", Plain(20), {300, 100});
  ASSERT_EQ(result.caretPositions.size(), 6u);  // five characters and the end
  const auto& carets = result.caretPositions;
  EXPECT_GT(result.lineHeight, 20);
  EXPECT_LT(carets[0].x, carets[1].x);
  EXPECT_LT(carets[1].x, carets[2].x);  // after "b", before the break
  EXPECT_FLOAT_EQ(carets[0].y, carets[2].y);
  EXPECT_FLOAT_EQ(carets[3].x, carets[0].x);  // the second line starts over
  // The first line stands higher, so its caret is one line height above that of the second.
  EXPECT_NEAR(carets[0].y - carets[3].y, result.lineHeight, 0.5f);
  EXPECT_LT(carets[4].x, carets[5].x);
  // The upper line's box reaches the box's top.
  EXPECT_NEAR(carets[0].y + result.lineHeight, 100, 1);
  // Empty text still has one caret, for its end.
  EXPECT_EQ(FontTextLayout().Layout("", Plain(20), {300, 100}).caretPositions.size(), 1u);
}

TEST(FontTextLayout, WrapClipAndBestFitFollowTheTextsSettings) {
  const std::string text = "one two three four five six seven eight nine ten";
  // Ten words at size 16 do not fit here: wrapped they run past the height, on one line past the
  // width.
  const glm::vec2 box{120, 40};
  TextSettings wrapped = Plain(16);
  TextSettings running = Plain(16);
  running.wrap = false;
  TextSettings clipped = wrapped;
  clipped.clipToHeight = true;
  TextSettings fitted = wrapped;
  // Best fit picks a size between the two limits below; since 16 already overflows, the result
  // must be smaller.
  fitted.bestFit = true;
  fitted.bestFitMinSize = 4;
  fitted.bestFitMaxSize = 30;

  const FontTextLayout layout;
  TextLayoutResult wrapped_result = layout.Layout(text, wrapped, box);
  TextLayoutResult running_result = layout.Layout(text, running, box);
  TextLayoutResult clipped_result = layout.Layout(text, clipped, box);
  TextLayoutResult fitted_result = layout.Layout(text, fitted, box);
  EXPECT_LE(wrapped_result.size.x, box.x);
  EXPECT_GT(wrapped_result.size.y, box.y);
  EXPECT_GT(running_result.size.x, box.x);
  // Less than one and a half line heights means a single line.
  EXPECT_LT(running_result.size.y, 1.5f * running_result.lineHeight);
  EXPECT_LE(clipped_result.size.y, box.y + 0.5f);
  // Clipping drops the glyphs of lines that do not fit, instead of only reporting a smaller size.
  EXPECT_LT(clipped_result.glyphs.size(), wrapped_result.glyphs.size());
  EXPECT_LT(fitted_result.fontSize, 16);
  EXPECT_GE(fitted_result.fontSize, 4);
  EXPECT_LE(fitted_result.size.y, box.y + 0.5f);
}

TEST(FontTextLayout, PageKeysReadBackAndSpriteKeysAreNoPages) {
  EXPECT_EQ(GlyphPageOf(GlyphPageKey(0)), 0);
  EXPECT_EQ(GlyphPageOf(GlyphPageKey(12)), 12);
  // Near misses of a page key: no leading space, no number, letters after the number, a negative
  // number. Each must be refused, or a sprite could be drawn from the glyph atlas.
  for (const char* key : {"", "glyphs/1", "Sprites/Button", " glyphs/", " glyphs/2x", " glyphs/-1"}) {
    EXPECT_FALSE(GlyphPageOf(key)) << key;
  }
}

}  // namespace
