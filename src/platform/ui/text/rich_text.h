#pragma once
// Rich text as labels take it: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <size=N>, <b> and <i>, nested,
// each closed by its </…> tag. Players write some of it, so anything that is not a well-formed known tag is
// shown as it stands, a size tag cannot pass the cap, and broken UTF-8 reads as replacement marks.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/ui/text/font_style.h"

namespace platform::typeset {

// Shown for a broken UTF-8 sequence and for a character that no font has.
inline constexpr char32_t kReplacementChar = U'\uFFFD';

struct StyledChar {
  char32_t code = 0;
  Color color;
  int size = 0;  // px from a size tag; 0 for the label's own size
  FontStyle style = FontStyle::kRegular;
};

struct RichTextSettings {
  Color color;                            // outside every colour tag
  FontStyle style = FontStyle::kRegular;  // outside every bold and italic tag
  int max_size = 64;                      // px, the largest size a tag can ask for
  bool tags = true;                       // false: every character as it stands
};

std::vector<StyledChar> ParseRichText(std::string_view text, const RichTextSettings& settings);

// The colour of a tag value: "#RRGGBB", "#RRGGBBAA" or a usual colour name, in any letter case.
std::optional<Color> ParseTagColor(std::u32string_view value);

}  // namespace platform::typeset
