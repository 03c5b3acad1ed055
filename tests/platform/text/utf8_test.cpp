/*
 * Checks that UTF-8 text is counted and cut by code points instead of bytes, and that malformed
 * bytes become U+FFFD instead of causing a failure. Decoding and encoding valid text must give
 * back the same bytes.
 */
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, CountsAndCutsWholeCharacters) {
  const std::string text = "Привет, мир";  // 2 bytes a Cyrillic letter
  // Nine letters of two bytes, a comma and a space: 9 * 2 + 2 = 20 bytes, but 11 characters.
  EXPECT_EQ(text.size(), 20u);
  EXPECT_EQ(platform::CharacterCount(text), 11u);
  EXPECT_EQ(platform::Substring(text, 8, 3), "мир");
  EXPECT_EQ(platform::Substring(text, 8), "мир");
  // Starts at the last character; a count beyond the end is cut to what is left.
  EXPECT_EQ(platform::Substring(text, 10, 99), "р");
  // A start at or past the end gives an empty string, not an error.
  EXPECT_EQ(platform::Substring(text, 11, 1), "");
  EXPECT_EQ(platform::Substring(text, 50, 1), "");
  EXPECT_EQ(platform::Truncate(text, 3), "При");
  EXPECT_EQ(platform::Truncate("Жук", 1), "Ж");
  EXPECT_EQ(platform::Truncate("ab", 5), "ab");
  EXPECT_EQ(platform::CharacterCount("a€😀"), 3u);  // 1, 3 and 4 bytes
  EXPECT_EQ(platform::Substring("a€😀b", 2, 1), "😀");
}

TEST(Utf8, BrokenBytesCountAsOneReplacedCharacter) {
  const std::string cut = "Ж\xD0";          // a letter cut after its first byte
  const std::string stray = "a\x80z";       // a continuation byte alone
  const std::string overlong = "\xC0\xAF";  // '/' in two bytes
  // U+D800 in three bytes; UTF-8 does not allow surrogates.
  const std::string surrogate = "\xED\xA0\x80";
  for (const std::string& broken : {cut, stray, overlong, surrogate}) {
    EXPECT_FALSE(platform::IsValidUtf8(broken));
    const std::string repaired = platform::RepairUtf8(broken);
    EXPECT_TRUE(platform::IsValidUtf8(repaired));
    EXPECT_NE(repaired.find("\uFFFD"), std::string::npos);
  }
  EXPECT_EQ(platform::RepairUtf8(cut), "Ж\uFFFD");
  // The letter, the replaced byte and the second letter make three.
  EXPECT_EQ(platform::CharacterCount(stray), 3u);
  EXPECT_EQ(platform::Substring(stray, 1, 1), "\uFFFD");
  EXPECT_TRUE(platform::IsValidUtf8("Ёжик 😀"));
  EXPECT_EQ(platform::RepairUtf8("Ёжик 😀"), "Ёжик 😀");
}

TEST(Utf8, CodePointsRoundTrip) {
  const std::string text = "Zß Ж€😀";
  const std::u32string code_points = platform::DecodeUtf8(text);
  EXPECT_EQ(code_points, (std::u32string{U'Z', 0xDF, U' ', 0x416, 0x20AC, 0x1F600}));
  EXPECT_EQ(platform::EncodeUtf8(code_points), text);
  std::string appended;
  // A surrogate and a value above 0x10FFFF cannot be encoded, so each is appended as U+FFFD.
  platform::AppendUtf8(appended, 0xD800);
  platform::AppendUtf8(appended, 0x110000);
  EXPECT_EQ(appended, "\uFFFD\uFFFD");
}

}  // namespace
