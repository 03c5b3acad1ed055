#pragma once
// Tag names and colour names compare without regard to ASCII letter case.

#include <algorithm>
#include <string_view>

namespace platform::typeset {

constexpr char32_t AsciiLower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; }

// `word` is lower-case ASCII.
inline bool EqualsIgnoringAsciiCase(std::u32string_view text, std::string_view word) {
  return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                    [](char32_t a, char b) { return AsciiLower(a) == static_cast<char32_t>(b); });
}

}  // namespace platform::typeset
