/*
 * Lays out text with the shared fonts and checks line breaks, fitted sizes, alignment, overflow,
 * outlines and pixel scale. Most tests start from Sized, change a setting or two, and then read
 * the layout's own fields or draw it and measure the ink. Layout and drawing must use the same
 * fonts, because the quads are drawn from that instance's atlas. The y axis points up, so a
 * rectangle's top edge is y + height and text running off the bottom gets a smaller y.
 */
#include "platform/ui/text/text_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/text/utf8.h"
#include "text_fixture.h"

namespace {

using platform::typeset::LayOutText;
using platform::typeset::TextAnchor;
using platform::typeset::TextLayout;
using platform::typeset::TextRect;
using platform::typeset::TextSettings;
using text_test::Draw;
using text_test::Ink;
using text_test::InkOf;
using text_test::SharedFonts;

constexpr std::string_view kSentence = "Съешь же ещё этих мягких французских булок, да выпей чаю";
// The same sentence as code points, for comparison with the layout's characters. Change both
// together.
constexpr std::u32string_view kSentence32 = U"Съешь же ещё этих мягких французских булок, да выпей чаю";
// A single word of 35 letters with no place to wrap.
constexpr std::u32string_view kLongWord32 = U"Превысокомногорассмотрительствующий";

TextSettings Sized(int font_size) {
  TextSettings settings;
  settings.font_size = font_size;
  return settings;
}

// A line is a half-open range of indices into the layout's characters, counted in code points and
// not in UTF-8 bytes. A blank line has begin equal to end and gives an empty string.
std::vector<std::u32string> LineTexts(const TextLayout& layout) {
  std::vector<std::u32string> lines;
  for (const platform::typeset::LaidLine& line : layout.lines) {
    lines.push_back(layout.characters.substr(line.begin, line.end - line.begin));
  }
  return lines;
}

TEST(TextLayout, WrapsAtSpacesKeepingWordsWholeAndHonoursNewlines) {
  constexpr float kWidth = 160;  // px
  TextLayout layout = LayOutText(SharedFonts(), kSentence, {0, 0, kWidth, 400}, Sized(20));
  std::vector<std::u32string> lines = LineTexts(layout);
  ASSERT_GT(lines.size(), 2u);
  std::u32string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_FALSE(lines[i].empty());
    EXPECT_NE(lines[i].front(), U' ') << i;
    EXPECT_NE(lines[i].back(), U' ') << i;
    EXPECT_LE(layout.lines[i].width, kWidth);
    // The space at a wrap belongs to neither line. Putting one back at each break must restore the
    // sentence, which shows that nothing was lost or repeated.
    joined += (i == 0 ? U"" : U" ") + lines[i];
  }
  EXPECT_EQ(joined, kSentence32);
  EXPECT_TRUE(layout.fits);
  // The bitmap is wider than the 160 px line, so ink past the edge would be seen and not clipped
  // away.
  Ink ink = InkOf(Draw(layout, 200, 400));
  EXPECT_LE(ink.x1, kWidth);

  // Wide enough that only the newlines break lines. Two in a row leave an empty line between them.
  TextLayout paragraphs = LayOutText(SharedFonts(), "Один\n\nтри четыре", {0, 0, 1000, 400}, Sized(20));
  EXPECT_EQ(LineTexts(paragraphs), (std::vector<std::u32string>{U"Один", U"", U"три четыре"}));
}

TEST(TextLayout, AWordWiderThanTheLineBreaksBetweenCharacters) {
  for (float width : {100.0f, 1.0f}) {
    TextLayout layout = LayOutText(SharedFonts(), platform::EncodeUtf8(kLongWord32), {0, 0, width, 2000}, Sized(20));
    std::vector<std::u32string> lines = LineTexts(layout);
    std::u32string joined;
    for (const std::u32string& line : lines) joined += line;
    EXPECT_EQ(joined, kLongWord32) << width;
    EXPECT_GT(lines.size(), 2u) << width;
    // The height of 2000 is ample and no letter is missing, yet a layout that had to cut a word
    // does not count as fitting.
    EXPECT_FALSE(layout.fits) << width;
    // A line too narrow for any letter still shows one letter a line.
    if (width == 1.0f) {
      // One letter a line makes 35 lines.
      EXPECT_EQ(lines.size(), kLongWord32.size());
    } else {
      for (const platform::typeset::LaidLine& line : layout.lines) EXPECT_LE(line.width, width);
    }
  }
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatFitsWithWordsWhole) {
  const TextRect rect{0, 0, 200, 60};
  TextSettings settings = Sized(14);
  settings.best_fit = true;
  settings.best_fit_min = 8;
  settings.best_fit_max = 40;
  TextLayout fitted = LayOutText(SharedFonts(), kSentence, rect, settings);
  // Strictly between the limits, so the rectangle decided the size and neither limit did.
  EXPECT_LT(fitted.font_size, 40);
  EXPECT_GT(fitted.font_size, 8);
  EXPECT_TRUE(fitted.fits);
  Ink ink = InkOf(Draw(fitted, 250, 100));
  EXPECT_LE(ink.x1, 200);
  EXPECT_LE(ink.y1, 60);
  EXPECT_GE(ink.y0, 0);

  // One size up must fail, otherwise the search stopped too early.
  TextLayout larger = LayOutText(SharedFonts(), kSentence, rect, Sized(fitted.font_size + 1));
  EXPECT_FALSE(larger.fits);
  // Short text grows to the maximum of 40, so the ordinary font size of 14 does not hold best fit
  // back.
  EXPECT_EQ(LayOutText(SharedFonts(), "OK", rect, settings).font_size, 40);
  // A single long word has to shrink until it needs no cut.
  TextLayout word = LayOutText(SharedFonts(), platform::EncodeUtf8(kLongWord32), rect, settings);
  EXPECT_EQ(word.line_count(), 1);
  EXPECT_TRUE(word.fits);
}

TEST(TextLayout, SizeTagsStayUnderTheCapAndBrokenTagsShowAsLetters) {
  TextSettings settings = Sized(20);
  settings.max_tag_size = 30;
  Ink capped = InkOf(Draw(LayOutText(SharedFonts(), "<size=500>H</size>", {0, 0, 600, 600}, settings), 600, 600));
  EXPECT_LE(capped.y1 - capped.y0, 30);
  // Also shows that the tag took effect: at the base size of 20 the capital would be only about 14
  // px tall.
  EXPECT_GE(capped.y1 - capped.y0, 18);  // a 30 px capital is about 21 px tall

  TextLayout broken = LayOutText(SharedFonts(), "<size=x>H", {0, 0, 600, 600}, settings);
  EXPECT_EQ(LineTexts(broken), (std::vector<std::u32string>{U"<size=x>H"}));
  // Eight characters of the broken tag and the H, one quad each.
  EXPECT_EQ(broken.quads.size(), 9u);
}

TEST(TextLayout, AlignmentPlacesTheTextInsideTheRectangle) {
  constexpr int kSize = 20;                    // px
  constexpr TextRect kRect{20, 30, 200, 100};  // px
  // Comes to 8 px at this font size.
  constexpr float kMargin = 0.4f * kSize;  // px between a box edge and the ink: bearing, or the space of a descender
  struct Case {
    TextAnchor anchor;
    float column;  // 0 left, 0.5 centre, 1 right
    float row;     // 0 upper, 0.5 middle, 1 lower
  };
  const Case cases[] = {
      {TextAnchor::kUpperLeft, 0, 0},     {TextAnchor::kUpperCenter, 0.5f, 0},     {TextAnchor::kUpperRight, 1, 0},
      {TextAnchor::kMiddleLeft, 0, 0.5f}, {TextAnchor::kMiddleCenter, 0.5f, 0.5f}, {TextAnchor::kMiddleRight, 1, 0.5f},
      {TextAnchor::kLowerLeft, 0, 1},     {TextAnchor::kLowerCenter, 0.5f, 1},     {TextAnchor::kLowerRight, 1, 1},
  };
  for (const Case& c : cases) {
    TextSettings settings = Sized(kSize);
    settings.alignment = c.anchor;
    // The box spans x 20 to 220 and y 30 to 130, so the bitmap leaves room on each side for
    // misplaced ink to show.
    Ink ink = InkOf(Draw(LayOutText(SharedFonts(), "Hi", kRect, settings), 240, 160));
    SCOPED_TRACE(static_cast<int>(c.anchor));
    // Empty ink is all zeros, which would make the gaps below meaningless.
    ASSERT_FALSE(ink.empty());
    float left_gap = static_cast<float>(ink.x0) - kRect.x;
    float right_gap = kRect.x + kRect.width - static_cast<float>(ink.x1);
    float top_gap = kRect.y + kRect.height - static_cast<float>(ink.y1);
    float bottom_gap = static_cast<float>(ink.y0) - kRect.y;
    // Gaps are signed: a negative one means the ink left the box on that side.
    EXPECT_GE(std::min({left_gap, right_gap, top_gap, bottom_gap}), 0);
    // Against its edge, or centred: equal gaps on both sides, within a few pixels.
    auto off = [&](float place, float near_gap, float far_gap) {
      return place == 0 ? near_gap : place == 1 ? far_gap : std::abs(near_gap - far_gap);
    };
    EXPECT_LE(off(c.column, left_gap, right_gap), c.column == 0.5f ? 3 : kMargin);
    EXPECT_LE(off(c.row, top_gap, bottom_gap), c.row == 0.5f ? 3 : kMargin);
  }
}

TEST(TextLayout, TruncationShowsOnlyTheLinesThatFit) {
  TextSettings settings = Sized(20);
  float line = PreferredHeight(SharedFonts(), "1", settings, 100);
  // Room for two whole lines and half of a third, which must be dropped and not shown cut.
  const TextRect rect{0, 50, 100, 2.5f * line};
  TextLayout truncated = LayOutText(SharedFonts(), "1\n2\n3\n4\n5", rect, settings);
  EXPECT_EQ(truncated.line_count(), 2);
  EXPECT_FALSE(truncated.fits);
  EXPECT_GE(InkOf(Draw(truncated, 100, 200)).y0, rect.y);

  settings.vertical_overflow = platform::typeset::VerticalOverflow::kOverflow;
  TextLayout overflowing = LayOutText(SharedFonts(), "1\n2\n3\n4\n5", rect, settings);
  EXPECT_EQ(overflowing.line_count(), 5);
  // Ink below the rectangle's lower edge shows that the extra lines were really drawn, not just
  // counted.
  EXPECT_LT(InkOf(Draw(overflowing, 100, 200)).y0, rect.y);
}

TEST(TextLayout, PreferredSizesHoldTheTextExactly) {
  TextSettings settings = Sized(18);
  constexpr std::string_view kText = "Требуется перезапуск игры";
  float width = PreferredWidth(SharedFonts(), kText, settings);
  // Laid out at exactly the preferred width, with no slack, so a rounding difference between
  // measuring and wrapping would push the last word down.
  EXPECT_EQ(LayOutText(SharedFonts(), kText, {0, 0, width, 500}, settings).line_count(), 1);
  // Two pixels less must already wrap, so the preferred width is not generous either.
  TextLayout narrower = LayOutText(SharedFonts(), kText, {0, 0, width - 2, 500}, settings);
  EXPECT_EQ(narrower.line_count(), 2);
  EXPECT_FLOAT_EQ(PreferredHeight(SharedFonts(), kText, settings, width - 2), narrower.bounds.height);
  float one_line = PreferredHeight(SharedFonts(), kText, settings, width);
  EXPECT_NEAR(narrower.bounds.height, 2 * one_line, 0.01);
  settings.line_spacing = 1.5f;
  // Spacing stretches the step between lines but not a lone line's height: 1.5 + 1 = 2.5 lines for
  // two.
  EXPECT_NEAR(PreferredHeight(SharedFonts(), kText, settings, width - 2), 2.5f * one_line, 0.01);
}

TEST(TextLayout, AnOutlineSurroundsTheLettersAndFadesWithThem) {
  TextSettings settings = Sized(40);
  TextLayout plain = LayOutText(SharedFonts(), "I", {10, 10, 100, 100}, settings);
  settings.outline = {3, {0, 0, 0, 1}};
  TextLayout outlined = LayOutText(SharedFonts(), "I", {10, 10, 100, 100}, settings);
  // The outline adds a second quad for each letter.
  ASSERT_EQ(outlined.quads.size(), 2 * plain.quads.size());
  platform::typeset::RgbaBitmap letter_only = Draw(plain, 120, 120);
  Ink letter = InkOf(letter_only);
  platform::typeset::RgbaBitmap drawn = Draw(outlined, 120, 120);
  Ink around = InkOf(drawn);
  EXPECT_NEAR(letter.x0 - around.x0, 3, 1);
  EXPECT_NEAR(around.x1 - letter.x1, 3, 1);
  EXPECT_NEAR(letter.y0 - around.y0, 3, 1);
  EXPECT_NEAR(around.y1 - letter.y1, 3, 1);
  int row = (letter.y0 + letter.y1) / 2;
  // Starts at the leftmost ink, which may be only partly covered, and moves right until alpha is
  // full, so the colour read there is not blended with the outline.
  int stem = letter.x0;  // the first fully covered column of the stem
  while (letter_only.At(stem, row)[3] != 255) ++stem;
  EXPECT_EQ(drawn.At(stem, row)[0], 255);  // the white letter over its outline
  // Two pixels left of full cover is still within the 3 px outline, so it must be opaque black.
  const std::uint8_t* edge = drawn.At(stem - 2, row);
  EXPECT_EQ(edge[0], 0);
  EXPECT_EQ(edge[3], 255);

  settings.color.a = 0.5f;
  platform::typeset::RgbaBitmap faded = Draw(LayOutText(SharedFonts(), "I", {10, 10, 100, 100}, settings), 120, 120);
  // The outline's own alpha is 1, so it takes the letter's: 0.5 * 255 is about 128.
  EXPECT_NEAR(faded.At(stem - 2, row)[3], 128, 1);
}

TEST(TextLayout, HostileTextAndSettingsLayOutWithoutHarm) {
  std::string nested;
  // Far deeper than the parser's nesting limit, so most of these tags end up as visible letters.
  for (int i = 0; i < 2000; ++i) nested += "<b><size=64><color=red>";
  nested += "x";
  std::string bytes;
  // Since 37 is odd, the steps modulo 256 visit every byte value, twice over 512 rounds, including
  // zero and bytes that are invalid in UTF-8.
  for (int i = 0; i < 512; ++i) bytes += static_cast<char>(i * 37 % 256);
  const std::string texts[] = {"", "<b></b>", "\r\n\t\x01\x7f", "<<<<>>>>", nested, bytes, std::string(5000, ' ')};
  TextSettings zero = Sized(0);
  zero.line_spacing = -1;
  TextSettings fitting = Sized(14);
  fitting.best_fit = true;
  // A reversed size range, with the minimum above a negative maximum.
  fitting.best_fit_min = 50;
  fitting.best_fit_max = -5;
  fitting.pixel_scale = 0;
  for (const TextSettings& settings : {Sized(14), zero, fitting}) {
    for (const TextRect& rect : {TextRect{0, 0, 0, 0}, TextRect{5, 5, -10, -10}, TextRect{0, 0, 300, 300}}) {
      for (const std::string& text : texts) {
        TextLayout layout = LayOutText(SharedFonts(), text, rect, settings);
        // No character may give more than a letter quad and an outline quad.
        EXPECT_LE(layout.quads.size(), 2 * layout.characters.size());
        for (const platform::typeset::GlyphQuad& quad : layout.quads) {
          // A division by a zero size or scale would show up here as infinity or NaN.
          EXPECT_TRUE(std::isfinite(quad.position.x) && std::isfinite(quad.position.y));
          // Bounds the glyph height whatever size was asked for. The factor leaves room for glyph
          // boxes taller than the nominal size.
          EXPECT_LE(quad.size.y, 1.5f * platform::typeset::Fonts::kMaxPixelSize);
        }
      }
    }
  }
}

TEST(TextLayout, APixelScaleDrawsFinerGlyphsInTheSamePlace) {
  TextSettings settings = Sized(20);
  const TextRect rect{10, 10, 200, 50};
  TextLayout plain = LayOutText(SharedFonts(), "Ж", rect, settings);
  settings.pixel_scale = 2;
  TextLayout dense = LayOutText(SharedFonts(), "Ж", rect, settings);
  // Both counts are asserted first because the checks below index the first quad.
  ASSERT_EQ(plain.quads.size(), 1u);
  ASSERT_EQ(dense.quads.size(), 1u);
  EXPECT_NEAR(dense.quads[0].position.x, plain.quads[0].position.x, 1);
  EXPECT_NEAR(dense.quads[0].position.y, plain.quads[0].position.y, 1);
  // Quads stay in layout units, so doubling the pixel scale must not double their size.
  EXPECT_NEAR(dense.quads[0].size.x, plain.quads[0].size.x, 1);
  // Twice the texels for the same layout size.
  Ink coarse = InkOf(Draw(plain, 240, 80));
  // Twice the plain bitmap in each direction, matching the scale of 2 passed when drawing. Ink
  // starting at row 30 in the plain one should start near row 60 here.
  platform::typeset::RgbaBitmap fine_bitmap(480, 160, {0, 0, 0, 0});
  platform::typeset::DrawGlyphQuads(SharedFonts().atlas(), dense.quads, fine_bitmap, 2);
  Ink fine = InkOf(fine_bitmap);
  EXPECT_NEAR(fine.x1 - fine.x0, 2 * (coarse.x1 - coarse.x0), 2);
  EXPECT_NEAR(fine.y0, 2 * coarse.y0, 2);
}

}  // namespace
