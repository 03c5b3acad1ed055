/*
 * Packs a style into two bits, 1 for bold and 2 for italic, so 3 is both; the number also serves
 * as an array index and in cache keys.
 */
#pragma once
// The four styles of a font family.

#include <cstdint>

namespace platform::typeset {

enum class FontStyle : std::uint8_t { kRegular = 0, kBold = 1, kItalic = 2, kBoldItalic = 3 };
inline constexpr int kFontStyleCount = 4;

constexpr FontStyle MakeFontStyle(bool bold, bool italic) {
  return static_cast<FontStyle>((bold ? 1 : 0) | (italic ? 2 : 0));
}
constexpr bool IsBold(FontStyle style) { return (static_cast<int>(style) & 1) != 0; }
constexpr bool IsItalic(FontStyle style) { return (static_cast<int>(style) & 2) != 0; }

}  // namespace platform::typeset
