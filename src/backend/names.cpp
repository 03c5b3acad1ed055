/*
 * Decides whether a text may stand in a reply, code point by code point.
 */
#include "backend/names.h"

#include <utf8.h>

namespace backend {

namespace {

constexpr std::u32string_view kSeparatorCharacters = U",|&";

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7f && c < 0xa0) || c == 0x2028 || c == 0x2029; }

}  // namespace

bool IsAcceptableFieldText(std::string_view text, std::size_t max_characters) {
  // utf8::next throws on malformed bytes, so validity is settled before the loop.
  if (!utf8::is_valid(text.begin(), text.end())) return false;
  std::size_t characters = 0;
  for (auto it = text.begin(); it != text.end();) {
    const char32_t c = utf8::next(it, text.end());
    if (IsControl(c) || kSeparatorCharacters.find(c) != std::u32string_view::npos) return false;
    // The limit counts code points, not bytes: 32 two-byte letters take 64 bytes and still pass a
    // limit of 32.
    if (++characters > max_characters) return false;
  }
  return true;
}

bool IsAcceptableName(std::string_view name) {
  return !name.empty() && IsAcceptableFieldText(name, kMaxNameCharacters);
}

}  // namespace backend
