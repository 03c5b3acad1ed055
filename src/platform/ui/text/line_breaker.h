#pragma once
// Splits measured characters into lines: at explicit newlines, and, within a width, at spaces. A word longer
// than the line is cut between two characters, never inside one.

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

namespace platform::typeset {

struct MeasuredChar {
  char32_t code = 0;
  float advance = 0;  // px
};

struct TextLine {
  std::size_t begin = 0, end = 0;  // characters shown on the line; the spaces where it wrapped are outside
  float width = 0;                 // px
};

struct BrokenLines {
  std::vector<TextLine> lines;  // at least one
  bool cut_word = false;        // some word was wider than the line and was cut
};

inline constexpr float kNoWrap = std::numeric_limits<float>::infinity();

BrokenLines BreakLines(std::span<const MeasuredChar> chars, float max_width);

}  // namespace platform::typeset
