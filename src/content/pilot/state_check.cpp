/*
 * Follows a dotted path into a JSON value and tests what lies there, by comparison or by distance.
 * StateMismatch and StateNotNear both look the value up first, so a path that leads nowhere gets
 * its own message before anything is compared. An empty optional means the check held; a filled
 * one is text ready to show.
 */
#include "content/pilot/state_check.h"

#include <cmath>

#include "platform/math/number_parse.h"
#include "platform/text/json.h"

namespace talvyn::pilot {

const platform::Json* StateValueAt(const platform::Json& state, std::string_view path) {
  const platform::Json* value = &state;
  while (!path.empty()) {
    // With no dot left, find gives npos and min brings it down to path.size(), so the whole rest
    // is the key and remove_prefix stays within the view. "driver.position.1" yields "driver",
    // "position" and "1"; an empty path returns the state itself.
    const std::size_t dot = std::min(path.find('.'), path.size());
    const std::string key(path.substr(0, dot));
    path.remove_prefix(std::min(dot + 1, path.size()));
    if (value->is_object()) {
      const auto found = value->find(key);
      if (found == value->end()) return nullptr;
      value = &*found;
    } else if (value->is_array()) {
      const std::optional<double> place = platform::ParseDouble(key);
      // The range is checked before the cast because turning a negative or too large double into
      // size_t is undefined. In a list of three, "2" is the last place and "3" gives null.
      if (!place || *place < 0 || *place >= static_cast<double>(value->size())) return nullptr;
      value = &(*value)[static_cast<std::size_t>(*place)];
    } else {
      return nullptr;
    }
  }
  return value;
}

namespace {

bool Holds(const platform::Json& found, std::string_view comparison, std::string_view expected) {
  if (comparison == "=") {
    // JSON is tried first, so `5` matches a stored 5.0 and `true` means the boolean; a string
    // "true" in the state needs the quotes in the script. A word that is no JSON, such as `idle`,
    // is compared as a string.
    const std::optional<platform::Json> wanted = platform::ParseJson(expected);
    if (wanted && found.is_number() && wanted->is_number()) return found.get<double>() == wanted->get<double>();
    return wanted ? found == *wanted : found == platform::Json(std::string(expected));
  }
  const std::optional<double> bound = platform::ParseDouble(std::string(expected));
  if (!bound || !found.is_number()) return false;
  const double number = found.get<double>();
  // Both bounds are strict, and a comparison other than the three known ones counts as not
  // holding.
  return comparison == "<" ? number < *bound : comparison == ">" && number > *bound;
}

// How far apart two numbers, or two lists of numbers of one length, are; none for other values.
std::optional<double> Apart(const platform::Json& a, const platform::Json& b) {
  if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>());
  // A number against a list, or lists of different length, cannot be measured. [0, 0] and [3, 4]
  // are sqrt(9 + 16) = 5 apart.
  if (!a.is_array() || !b.is_array() || a.size() != b.size()) return std::nullopt;
  double squares = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!a[i].is_number() || !b[i].is_number()) return std::nullopt;
    const double d = a[i].get<double>() - b[i].get<double>();
    squares += d * d;
  }
  return std::sqrt(squares);
}

}  // namespace

std::optional<std::string> StateMismatch(const platform::Json& state, std::string_view path,
                                         std::string_view comparison, std::string_view expected) {
  const platform::Json* found = StateValueAt(state, path);
  if (!found) return "the state has no " + std::string(path);
  if (Holds(*found, comparison, expected)) return std::nullopt;
  return std::string(path) + " is " + platform::DumpJson(*found);
}

std::optional<std::string> StateNotNear(const platform::Json& state, std::string_view path, std::string_view expected,
                                        double metres) {
  const platform::Json* found = StateValueAt(state, path);
  if (!found) return "the state has no " + std::string(path);
  const std::optional<platform::Json> wanted = platform::ParseJson(expected);
  // An expected text that is no JSON and a pair that cannot be measured both end up empty here,
  // and so share the "not a place to measure" message.
  const std::optional<double> apart = wanted ? Apart(*found, *wanted) : std::nullopt;
  if (apart && *apart <= metres) return std::nullopt;
  return std::string(path) + " is " + platform::DumpJson(*found) +
         (apart ? ", " + std::to_string(*apart) + " m away" : std::string(", not a place to measure"));
}

}  // namespace talvyn::pilot
