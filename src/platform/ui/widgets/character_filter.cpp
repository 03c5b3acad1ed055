/*
 * Decides for one character at a time whether it may enter a text, from the rule chosen, the text
 * so far and the insert position. Nothing is stored between calls, so the caller inserts an
 * accepted character before asking about the next.
 */
#include "platform/ui/widgets/character_filter.h"

namespace platform {
namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }
// Letters of the scripts the game is played in: Latin and Cyrillic.
bool IsLetter(char32_t c) { return IsAsciiLetter(c) || (c >= 0x00C0 && c <= 0x024F) || (c >= 0x0400 && c <= 0x04FF); }
bool Holds(std::u32string_view text, char32_t c) { return text.find(c) != std::u32string_view::npos; }

}  // namespace

bool AcceptsCharacter(CharacterValidation validation, std::u32string_view text, std::size_t position, char32_t c) {
  // Control characters never go into a field.
  if (c < 0x20 || c == 0x7F) return false;
  switch (validation) {
    case CharacterValidation::kNone:
      return true;
    case CharacterValidation::kInteger:
      // A minus is taken only in front and only once: "12" takes one at position 0, not at 1.
      return IsDigit(c) || (c == U'-' && position == 0 && !Holds(text, U'-'));
    case CharacterValidation::kDecimal:
      if (IsDigit(c)) return true;
      if (c == U'-') return position == 0 && !Holds(text, U'-');
      // Point and comma share one slot, so "3.1" refuses a further comma as well.
      return (c == U'.' || c == U',') && !Holds(text, U'.') && !Holds(text, U',');
    case CharacterValidation::kAlphanumeric:
      return IsDigit(c) || IsLetter(c);
    case CharacterValidation::kName:
      if (IsLetter(c)) return true;
      // One space or apostrophe between words.
      if (c == U' ' || c == U'\'') {
        const bool after_letter = position > 0 && IsLetter(text[position - 1]);
        // The end of the text counts as good, or "Ann " could not be typed on the way to "Ann B".
        const bool before_letter = position == text.size() || IsLetter(text[position]);
        return after_letter && before_letter;
      }
      return false;
    case CharacterValidation::kEmailAddress:
      if (IsDigit(c) || IsAsciiLetter(c)) return true;
      if (c == U'@') return !Holds(text, U'@');
      return std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(c) != std::u32string_view::npos &&
             !(c == U'.' && position > 0 && text[position - 1] == U'.');
  }
  return false;
}

}  // namespace platform
