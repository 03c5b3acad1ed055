/*
 * Checks characters against one table of code point ranges, for a single typed character and for
 * whole texts. Both ways end in FilterChar, so a new row in the table changes them together.
 */
#include <algorithm>

#include "core/helpers/kor_utils.h"
#include "platform/text/utf8.h"

namespace talvyn {

namespace {

struct CharacterRange {
  char32_t first, last;
};

constexpr CharacterRange kAllowed[] = {
    {U'А', U'я'},  // Russian letters, Ё and ё (outside this block) left out
    {U'A', U'Z'},     {U'a', U'z'}, {U'0', U'9'}, {U' ', U' '},
    {U'/', U'/'},     {U'[', U'['}, {U']', U']'}, {0x263A, 0x263B},  // white and black smiling faces
    {0x2660, 0x2660},                                                // spade
    {0x2663, 0x2663},                                                // club
    {0x2665, 0x2666},                                                // heart, diamond
    {0x2588, 0x2588},                                                // full block
};
constexpr char32_t kRefused = 0;

}  // namespace

// Both ends of a range count as inside it. A U+0000 that comes in lies in no range, so it leaves
// as U+0000 too.
char32_t KorUtils::FilterChar(char32_t character) {
  const bool allowed = std::any_of(std::begin(kAllowed), std::end(kAllowed), [&](const CharacterRange& range) {
    return character >= range.first && character <= range.last;
  });
  return allowed ? character : kRefused;
}

char32_t KorUtils::OnValidate(std::string_view /*text*/, int /*char_index*/, char32_t added) {
  return FilterChar(added);
}

// The text is decoded first because the ranges compare whole code points; a Russian letter is two
// bytes in UTF-8.
std::string KorUtils::FilterString(std::string_view text) {
  std::u32string characters = platform::DecodeUtf8(text);
  std::transform(characters.begin(), characters.end(), characters.begin(), FilterChar);
  return platform::EncodeUtf8(characters);
}

}  // namespace talvyn
