#pragma once
// Which texts the backend takes as names (of accounts and rooms) and other free text that it sends back inside
// its replies. The replies join fields with ",", "|,|", "|||" and "&&&", so none of those may stand in a name;
// "|" and "&" are refused alone as well, since a name that ends in one would run into the separator after it.

#include <cstddef>
#include <string_view>

namespace backend {

constexpr std::size_t kMaxNameCharacters = 32;

// Not empty, valid UTF-8, at most kMaxNameCharacters characters, no control character and no separator.
bool IsAcceptableName(std::string_view name);

// The same rules for a text that may be empty (a room's password).
bool IsAcceptableFieldText(std::string_view text, std::size_t max_characters);

}  // namespace backend
