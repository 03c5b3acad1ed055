#pragma once
// Which characters an input field takes, by its content type, one character at a time.

#include <string_view>

namespace platform {

enum class CharacterValidation { kNone, kInteger, kDecimal, kAlphanumeric, kName, kEmailAddress };

// Whether `c` may stand at character `position` of `text` (the text it would be inserted into).
bool AcceptsCharacter(CharacterValidation validation, std::u32string_view text, std::size_t position, char32_t c);

}  // namespace platform
