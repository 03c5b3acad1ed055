/*
 * Sorted and ordered JSON share one parsing and one writing template, so both kinds fail and print
 * alike.
 */
#include "platform/text/json.h"

#include <cmath>

#include "platform/math/number_format.h"
#include "platform/math/number_parse.h"

namespace platform {

namespace {

template <class Value>
std::optional<Value> Parse(std::string_view text, std::string* error) {
  try {
    return Value::parse(text.begin(), text.end());
  } catch (const std::exception& e) {
    // Written only on failure; after a success the caller's string still holds what it held
    // before.
    if (error) *error = e.what();
    return std::nullopt;
  }
}

template <class Value>
std::string Dump(const Value& value, int indent) {
  return value.dump(indent, ' ', false, nlohmann::detail::error_handler_t::replace);
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) { return Parse<Json>(text, error); }
std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error) {
  return Parse<OrderedJson>(text, error);
}

std::string DumpJson(const Json& value, int indent) { return Dump(value, indent); }
std::string DumpJson(const OrderedJson& value, int indent) { return Dump(value, indent); }

double JsonFloat(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  // Reading the float's digits "1.6" as a double gives the double nearest to 1.6, which prints as
  // 1.6 again.
  return ParseDouble(FormatShortest(value)).value_or(static_cast<double>(value));
}

}  // namespace platform
