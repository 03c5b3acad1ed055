/*
 * Turns measured characters into index ranges and widths, leaving the text untouched. BreakLines
 * splits at newlines and passes each paragraph to one ParagraphBreaker, which walks it as
 * alternating runs of spaces and words. Spaces wait in pending_space_ until a word joins them on
 * the same line, so trailing spaces count neither in a line's range nor in its width.
 */
#include "platform/ui/text/line_breaker.h"

namespace platform::typeset {
namespace {

constexpr float kWidthTolerance = 0.01f;  // px, so that rounding never pushes an exactly fitting word down

bool IsSpace(char32_t code) { return code == U' '; }

class ParagraphBreaker {
 public:
  ParagraphBreaker(std::span<const MeasuredChar> chars, float max_width, BrokenLines& out)
      : chars_(chars), max_width_(max_width + kWidthTolerance), out_(out) {}

  void Run(std::size_t begin, std::size_t end) {
    line_ = {begin, begin, 0};
    pending_space_ = 0;
    std::size_t cursor = begin;
    while (cursor < end) cursor = IsSpace(chars_[cursor].code) ? TakeSpaces(cursor, end) : TakeWord(cursor, end);
    out_.lines.push_back(line_);
  }

 private:
  std::size_t TakeSpaces(std::size_t cursor, std::size_t end) {
    for (; cursor < end && IsSpace(chars_[cursor].code); ++cursor) pending_space_ += chars_[cursor].advance;
    return cursor;
  }

  std::size_t TakeWord(std::size_t cursor, std::size_t end) {
    std::size_t word_end = cursor;
    float word_width = 0;
    for (; word_end < end && !IsSpace(chars_[word_end].code); ++word_end) word_width += chars_[word_end].advance;
    bool has_text = line_.end > line_.begin;
    // With no text on the line yet, this branch takes only an indent that fits together with its
    // word; line_.begin still points at the first space, so the indent stays in the range.
    if (line_.width + pending_space_ + word_width <= max_width_ && (has_text || pending_space_ > 0)) {
      Extend(word_end, pending_space_ + word_width);
      return word_end;
    }
    // The word starts a new line; the spaces before it are dropped (at a paragraph's start they indent it).
    if (has_text) out_.lines.push_back(line_);
    line_ = {cursor, cursor, 0};
    pending_space_ = 0;
    if (word_width <= max_width_) {
      Extend(word_end, word_width);
    } else {
      CutWord(cursor, word_end);
    }
    return word_end;
  }

  void CutWord(std::size_t cursor, std::size_t word_end) {
    out_.cut_word = true;
    for (; cursor < word_end; ++cursor) {
      float advance = chars_[cursor].advance;
      // Asking for text first gives each line at least one character, even one wider than the
      // limit. At 10 px a character and a limit of 25, five characters become lines of 2, 2 and 1,
      // and the last stays open for the words that follow.
      if (line_.end > line_.begin && line_.width + advance > max_width_) {
        out_.lines.push_back(line_);
        line_ = {cursor, cursor, 0};
      }
      Extend(cursor + 1, advance);
    }
  }

  void Extend(std::size_t new_end, float added_width) {
    line_.end = new_end;
    line_.width += added_width;
    pending_space_ = 0;
  }

  std::span<const MeasuredChar> chars_;
  float max_width_;
  BrokenLines& out_;
  TextLine line_;
  float pending_space_ = 0;  // px of spaces after the line's last word
};

}  // namespace

BrokenLines BreakLines(std::span<const MeasuredChar> chars, float max_width) {
  BrokenLines result;
  ParagraphBreaker breaker(chars, max_width, result);
  std::size_t begin = 0;
  // The end of the text acts as a newline, so empty text gives one empty line and a trailing
  // newline adds another.
  for (std::size_t i = 0; i <= chars.size(); ++i) {
    if (i == chars.size() || chars[i].code == U'\n') {
      breaker.Run(begin, i);
      begin = i + 1;
    }
  }
  return result;
}

}  // namespace platform::typeset
