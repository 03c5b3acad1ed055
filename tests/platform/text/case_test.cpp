/*
 * Checks that case conversion covers Latin, Cyrillic and Greek letters and keeps the byte length
 * of the text, so offsets found in a converted string also fit the original.
 */
#include "platform/text/case.h"

#include <gtest/gtest.h>

#include "platform/text/utf8.h"

namespace {

TEST(Case, UpperAndLowerLatinAndCyrillic) {
  const struct {
    const char* lower;
    const char* upper;
  } cases[] = {
      {"привет, world!", "ПРИВЕТ, WORLD!"},
      {"ёжик в тумане", "ЁЖИК В ТУМАНЕ"},
      {"їжак ґанок єнот і", "ЇЖАК ҐАНОК ЄНОТ І"},  // Ukrainian letters
      {"ўсё", "ЎСЁ"},
      {"crème brûlée çà", "CRÈME BRÛLÉE ÇÀ"},
      {"łódź žluťoučký", "ŁÓDŹ ŽLUŤOUČKÝ"},
      {"αβγ ωμέγα", "ΑΒΓ ΩΜΈΓΑ"},
      {"header 123 ⚽", "HEADER 123 ⚽"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::ToUpper(c.lower), c.upper);
    EXPECT_EQ(platform::ToLower(c.upper), c.lower);
  }
  // Checked one way only: ς and σ share the capital Σ, so lowering could not tell which one to
  // restore.
  EXPECT_EQ(platform::ToUpper("straße ς"), "STRAßE Σ");  // ß has no one-letter capital
}

TEST(Case, KeepsEveryByteWhereItWas) {
  // A position found in the upper-cased text marks the same letters in the original.
  for (char32_t c = 0; c < 0x800; ++c) {
    if (c >= 0xD800) break;
    std::string one, upper, lower;
    platform::AppendUtf8(one, c);
    platform::AppendUtf8(upper, platform::ToUpper(c));
    platform::AppendUtf8(lower, platform::ToLower(c));
    // Turning the two-byte ı into the one-byte I, for instance, would fail here.
    ASSERT_EQ(upper.size(), one.size()) << std::hex << unsigned(c);
    ASSERT_EQ(lower.size(), one.size()) << std::hex << unsigned(c);
  }
  // Stray bytes are copied as they are, and the letters around them are still converted.
  const std::string broken = "ab\xD0z\x80я";
  EXPECT_EQ(platform::ToUpper(broken), "AB\xD0Z\x80Я");
}

}  // namespace
