#pragma once
// The checks of `expect-state` and `expect-shared`: one value of a `state` line compared with what the script
// expects.

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace talvyn::pilot {

// The value at `path` (keys and list places joined by dots, as "driver.position.1"), or null when the path leads
// nowhere.
const nlohmann::json* StateValueAt(const nlohmann::json& state, std::string_view path);

// Whether the value at `path` compares with
// `expected` as `comparison` says: "=" (a JSON value, or else a bare word for a string), "<" or ">" (numbers).
// Nothing when it holds; otherwise what was found there.
std::optional<std::string> StateMismatch(const nlohmann::json& state, std::string_view path,
                                         std::string_view comparison, std::string_view expected);

// Whether the value at `path`, a number or a list of numbers such as a position, lies within `metres` (straight
// line) of `expected`, the same in JSON. Nothing when it does; otherwise what was found there.
std::optional<std::string> StateNotNear(const nlohmann::json& state, std::string_view path, std::string_view expected,
                                        double metres);

}  // namespace talvyn::pilot
