/*
 * Checks how tagged text becomes a list of styled characters: which tags are consumed, how nested
 * ones combine, where sizes stop and how broken UTF-8 is read. Parse supplies one fixed base
 * style, and Shown drops the styling, so a tag that was not accepted is visible as leftover
 * letters.
 */
#include "platform/ui/text/rich_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Color;
using platform::typeset::FontStyle;
using platform::typeset::ParseRichText;
using platform::typeset::StyledChar;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr int kCap = 40;  // px

// The base is white, regular and capped at 40 px. The field left out keeps its default, under
// which tags are read.
std::vector<StyledChar> Parse(std::string_view text) {
  return ParseRichText(text, {kWhite, FontStyle::kRegular, kCap});
}

std::u32string Shown(const std::vector<StyledChar>& chars) {
  std::u32string text;
  for (const StyledChar& c : chars) text.push_back(c.code);
  return text;
}

TEST(RichText, TagsThatAreNotWellFormedShowAsText) {
  struct Case {
    std::string_view input;
    std::u32string_view shown;
  };
  // A rejected opening tag leaves its closing tag with nothing to close, so both show. In
  // "<<b>x</b>>" the first bracket is plain text and the tag after it still counts, leaving "<x>".
  // In "<i></b></i>" the stray </b> does not match the open <i>, so it shows while </i> still
  // closes.
  const Case cases[] = {
      {"<b>bold</b> <i>it</i>", U"bold it"},
      {"<COLOR=RED>x</Color><SIZE=12>y</size>", U"xy"},
      {"<color=\"#00ff00\">q</color>", U"q"},
      {"<b>never closed", U"never closed"},
      {"</b>closed, never opened", U"</b>closed, never opened"},
      {"<unknown>x</unknown>", U"<unknown>x</unknown>"},
      {"<color=#ff000>x</color>", U"<color=#ff000>x</color>"},  // five digits: neither tag is one
      {"<color=#gg0000>x", U"<color=#gg0000>x"},
      {"<color=rouge>x", U"<color=rouge>x"},
      {"<color>x</color>", U"<color>x</color>"},
      {"<size=abc>x", U"<size=abc>x"},
      {"<size=0>x<size=-3>y<size=>z", U"<size=0>x<size=-3>y<size=>z"},
      {"<b=1>x</b=1>", U"<b=1>x</b=1>"},
      {"a < b > c <", U"a < b > c <"},
      {"<<b>x</b>>", U"<x>"},
      {"<size=12", U"<size=12"},
      {"<i></b></i>", U"</b>"},
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(Parse(c.input)), c.shown) << c.input;
  std::string deep;
  // One tag more than the limit: 32 are consumed and the 33rd is left as text.
  for (int i = 0; i < 33; ++i) deep += "<i>";
  EXPECT_EQ(Shown(Parse(deep + "x")), U"<i>x");  // nesting has a limit
  auto plain = ParseRichText("<b>x</b>", {kWhite, FontStyle::kRegular, kCap, false});
  EXPECT_EQ(Shown(plain), U"<b>x</b>");
}

TEST(RichText, NestedTagsStyleTheirCharactersAndCloseInnermostFirst) {
  auto chars = Parse("a<color=red>b<color=#00FF0080>c</color><b>d<i>e</i></b></color><size=12>f</size>g");
  ASSERT_EQ(Shown(chars), U"abcdefg");
  EXPECT_EQ(chars[0].color, kWhite);
  EXPECT_EQ(chars[1].color, kRed);
  // The last two hex digits are alpha: 0x80 is 128, so 128 / 255, about 0.5.
  EXPECT_EQ(chars[2].color, (Color{0, 1, 0, 128 / 255.0f}));
  // Closing the inner colour returns to the enclosing red, not to the base white.
  EXPECT_EQ(chars[3].color, kRed);
  EXPECT_EQ(chars[3].style, FontStyle::kBold);
  EXPECT_EQ(chars[4].style, FontStyle::kBoldItalic);
  EXPECT_EQ(chars[5].color, kWhite);
  EXPECT_EQ(chars[5].style, FontStyle::kRegular);
  EXPECT_EQ(chars[5].size, 12);
  // Zero means no size tag is in force.
  EXPECT_EQ(chars[6].size, 0);
  // Bold and italic from outside the text stay on.
  auto bold = ParseRichText("<i>x</i>", {kWhite, FontStyle::kBold, kCap});
  EXPECT_EQ(bold[0].style, FontStyle::kBoldItalic);
}

TEST(RichText, SizeTagsStopAtTheCap) {
  // The last number is too large for a 64-bit integer. It has to end at the cap like the others:
  // wrapping would give a wrong size, and rejecting the tag would make the first character "<"
  // with size 0.
  for (std::string_view text : {"<size=41>W", "<size=1000>W", "<size=99999999999999999999999>W"}) {
    EXPECT_EQ(Parse(text).at(0).size, kCap) << text;
  }
  EXPECT_EQ(Parse("<size=40>W").at(0).size, 40);
}

TEST(RichText, BrokenUtf8ReadsAsReplacementMarks) {
  struct Case {
    std::string_view input;
    std::u32string_view shown;
  };
  // A broken sequence yields one mark however many bytes it spans, and the byte that interrupts it
  // is kept: in "\xe2\x82x" the x survives. The "a\xff" literal is split because the b would
  // otherwise be read as another hex digit.
  const Case cases[] = {
      {"Привет", U"Привет"},
      {"a\xff"
       "b",
       U"a\uFFFDb"},
      {"end\xd0", U"end\uFFFD"},          // cut inside a Cyrillic letter
      {"\xe2\x82x", U"\uFFFDx"},          // a three-byte sequence without its last byte
      {"\xc0\xaf", U"\uFFFD"},            // an overlong slash
      {"\xed\xa0\x80!", U"\uFFFD!"},      // a surrogate
      {"\xf4\x90\x80\x80z", U"\uFFFDz"},  // beyond the last code point
      {"<color=\xff>x", U"<color=\uFFFD>x"},
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(Parse(c.input)), c.shown) << c.input;
}

}  // namespace
