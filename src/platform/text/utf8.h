#pragma once
// UTF-8 text counted and cut by characters (code points), never inside one.
// Every function takes any bytes: a broken sequence counts as one character, U+FFFD, as RepairUtf8 makes it.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

bool IsValidUtf8(std::string_view text);

// The text with each broken sequence (a stray byte, a cut-off or overlong character, a surrogate) replaced by
// U+FFFD; valid text comes back unchanged.
std::string RepairUtf8(std::string_view text);

std::size_t CharacterCount(std::string_view text);

// Up to `count` characters from the character at `first`; empty when `first` is at or past the end.
std::string Substring(std::string_view text, std::size_t first, std::size_t count = std::string_view::npos);

// The first `max_characters` characters, the whole text when it is not longer.
inline std::string Truncate(std::string_view text, std::size_t max_characters) {
  return Substring(text, 0, max_characters);
}

// The code points of a text, and back. A value that is no character (a surrogate, or above U+10FFFF)
// is written as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view code_points);
void AppendUtf8(std::string& text, char32_t code_point);

}  // namespace platform
