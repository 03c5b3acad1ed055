#pragma once
// Upper and lower case of Latin (with its European letters), Greek and Cyrillic text, character by character.
// Every mapping keeps the character's length in UTF-8, so a byte position found in a case-changed copy stands
// for the same character in the original. Letters outside these scripts, and the few whose other case is
// longer or shorter (dotless i, long s), stay as they are.

#include <string>
#include <string_view>

namespace platform {

char32_t ToUpper(char32_t c);
char32_t ToLower(char32_t c);

// Every other byte, broken UTF-8 included, is copied as it is.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace platform
