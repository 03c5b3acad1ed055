#pragma once
// Numbers read from what players type and tables hold: blanks around the number and a leading '+' or '-'
// are allowed, a point is the decimal separator. Anything else (an empty text, letters, a comma, a value
// out of range, infinity, NaN) gives nothing.

#include <optional>
#include <string_view>

namespace platform {

std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace platform
