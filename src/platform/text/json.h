#pragma once
// JSON for the source files that read or write it. This header brings in nlohmann/json, which costs seconds
// a file: include it from .cpp files only, never from another header.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Objects keep their keys sorted.
using Json = nlohmann::json;
// Objects keep their keys in the order they were added, for records whose key order is part of their form.
using OrderedJson = nlohmann::ordered_json;

// The value of a JSON text, or nothing and the reason in `error` (when given). Never throws.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);
std::optional<OrderedJson> ParseOrderedJson(std::string_view text, std::string* error = nullptr);

// The text of a value, compact by default or indented by `indent` spaces. Strings holding broken UTF-8 are
// written with U+FFFD in place of the bad bytes instead of throwing.
std::string DumpJson(const Json& value, int indent = -1);
std::string DumpJson(const OrderedJson& value, int indent = -1);

// A float as a JSON number that is written in the float's own shortest form: 1.6f gives 1.6 and not the
// 1.600000023841858 of its double. Whole numbers keep a point (105.0) so that they read back as floats.
// Infinity and NaN, which JSON cannot hold, are written as null.
double JsonFloat(float value);

}  // namespace platform
