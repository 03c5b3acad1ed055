#include "platform/math/number_parse.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <type_traits>

namespace platform {

namespace {

constexpr std::string_view kBlanks = " \t\r\n\v\f";

// The number's own characters: blanks trimmed, a leading '+' dropped. Empty when what remains cannot be a
// number from_chars should see (such as "+-1", which it would read as -1).
std::string_view NumberPart(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  if (text.front() != '+') return text;
  text.remove_prefix(1);
  return text.empty() || text.front() == '-' ? std::string_view() : text;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  const std::string_view part = NumberPart(text);
  if (part.empty()) return std::nullopt;
  Number value{};
  const char* end = part.data() + part.size();
  const auto [stop, error] = std::from_chars(part.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<Number>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

}  // namespace platform
