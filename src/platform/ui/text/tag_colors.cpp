/*
 * Reads the value of a colour tag, either as hex digits after a "#" or as a name looked up in a
 * fixed table. Both routes end in four byte channels that ToColor converts, and anything
 * unreadable gives nullopt, which makes the tag parser leave the tag as text.
 */
#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/ui/text/ascii_case.h"
#include "platform/ui/text/rich_text.h"

namespace platform::typeset {
namespace {

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;  // 0xRRGGBB
};

// The colour names that rich text usually knows.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0x00ffff},      {"black", 0x000000},   {"blue", 0x0000ff},    {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},   {"grey", 0x808080},   {"gray", 0x808080},
    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xffa500},  {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},      {"white", 0xffffff},   {"yellow", 0xffff00},
}};

int HexDigit(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
  if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
  return -1;
}

std::uint8_t Channel(std::uint32_t value, int shift) { return static_cast<std::uint8_t>(value >> shift & 0xff); }

std::optional<Color> ParseHex(std::u32string_view digits) {
  // The length check also guarantees that the digits fit, since eight of them at 4 bits each fill
  // the 32-bit value exactly.
  if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
  std::uint32_t value = 0;
  for (char32_t c : digits) {
    int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    value = value << 4 | static_cast<std::uint32_t>(digit);
  }
  // Six digits are shifted up to make room for full alpha, so both forms share the layout
  // 0xRRGGBBAA. "ff8000" becomes 0xff8000ff, which splits into 255, 128, 0 and 255.
  if (digits.size() == 6) value = value << 8 | 0xff;
  return ToColor(Color32{Channel(value, 24), Channel(value, 16), Channel(value, 8), Channel(value, 0)});
}

}  // namespace

std::optional<Color> ParseTagColor(std::u32string_view value) {
  if (!value.empty() && value.front() == U'#') return ParseHex(value.substr(1));
  auto named = std::find_if(kNamedColors.begin(), kNamedColors.end(),
                            [&](const NamedColor& color) { return EqualsIgnoringAsciiCase(value, color.name); });
  if (named == kNamedColors.end()) return std::nullopt;
  // Table values hold no alpha, so red sits at bit 16 here, not at 24 as in ParseHex, and alpha is
  // given as 255.
  return ToColor(Color32{Channel(named->rgb, 16), Channel(named->rgb, 8), Channel(named->rgb, 0), 255});
}

}  // namespace platform::typeset
