/*
 * Counts, cuts and decodes text in two steps: the input is first made valid, then walked with the
 * unchecked functions of utf8cpp, which rely on that. Encoding runs the other way and replaces bad
 * values before they are written, so its output is valid too.
 */
#include "platform/text/utf8.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace platform {

namespace {

// Valid text as it is, or its repaired copy kept in `storage`.
std::string_view Valid(std::string_view text, std::string& storage) {
  if (utf8::is_valid(text.begin(), text.end())) return text;
  // The returned view then points into `storage`, so the caller's string must outlive it and stay
  // unchanged.
  storage = RepairUtf8(text);
  return storage;
}

// The byte offset of the character at `index`, or the text's size when it has fewer characters.
std::size_t OffsetOf(std::string_view valid, std::size_t index) {
  auto at = valid.begin();
  // Steps by the length each lead byte announces. In "aé" index 1 gives offset 1, and index 2 or
  // anything above gives 3.
  for (std::size_t i = 0; i < index && at != valid.end(); ++i) utf8::unchecked::next(at);
  return static_cast<std::size_t>(at - valid.begin());
}

}  // namespace

bool IsValidUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

std::string RepairUtf8(std::string_view text) {
  std::string repaired;
  // Only a first guess: a stray byte grows to the three bytes of U+FFFD.
  repaired.reserve(text.size());
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired));
  return repaired;
}

std::size_t CharacterCount(std::string_view text) {
  std::string storage;
  const std::string_view valid = Valid(text, storage);
  return static_cast<std::size_t>(utf8::unchecked::distance(valid.begin(), valid.end()));
}

std::string Substring(std::string_view text, std::size_t first, std::size_t count) {
  std::string storage;
  const std::string_view valid = Valid(text, storage);
  const std::size_t begin = OffsetOf(valid, first);
  const std::string_view rest = valid.substr(begin);
  // Counting from `rest` avoids the sum `first + count`, which would overflow with the default
  // `npos`. For "aéb" with first 1 and count 1, `rest` is "éb" and the cut falls after 2 bytes.
  return std::string(rest.substr(0, OffsetOf(rest, count)));
}

std::u32string DecodeUtf8(std::string_view text) {
  std::string storage;
  const std::string_view valid = Valid(text, storage);
  std::u32string code_points;
  utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(code_points));
  return code_points;
}

std::string EncodeUtf8(std::u32string_view code_points) {
  std::string text;
  for (char32_t code_point : code_points) AppendUtf8(text, code_point);
  return text;
}

void AppendUtf8(std::string& text, char32_t code_point) {
  constexpr char32_t kReplacement = 0xFFFD;
  constexpr char32_t kLastCodePoint = 0x10FFFF;
  const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
  // The unchecked append would encode these values as they are and leave `text` invalid.
  if (surrogate || code_point > kLastCodePoint) code_point = kReplacement;
  utf8::unchecked::append(code_point, std::back_inserter(text));
}

}  // namespace platform
