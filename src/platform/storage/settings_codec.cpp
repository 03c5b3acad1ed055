/*
 * Turns a map of settings into JSON text and back, keeping each value's kind. EncodeSettings
 * passes every value through ToJson, which tags the two kinds plain JSON cannot tell apart from
 * others; the decoders parse the text and let FromJson pick the kind from the JSON type, handing
 * integers and one-member objects to helpers. A value that fits no kind comes back as nothing:
 * DecodeSettings then skips that member, while DecodeSettingsValue returns nothing.
 */
#include "platform/storage/settings_codec.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <climits>

#include "platform/log/log.h"

namespace platform {

using nlohmann::json;

namespace {

constexpr std::string_view kDoubleTag = "double";
constexpr std::string_view kColorTag = "color";

// The double nearest to the float's shortest text, which the JSON writer then prints as that text (0.1f gives 0.1,
// not 0.100000001).
double ShortestDouble(float value) {
  // to_chars writes no terminating zero, so printed.ptr marks the end for from_chars. The shortest
  // text of a float, such as -1.1754944e-38, fits well within 32 characters.
  char text[32];
  std::to_chars_result printed = std::to_chars(text, text + sizeof text, value);
  double result = value;
  std::from_chars(text, printed.ptr, result);
  return result;
}

json ToJson(const SettingsValue& value) {
  struct Visitor {
    json operator()(int v) const { return v; }
    json operator()(float v) const { return ShortestDouble(v); }
    // A bare fraction reads back as a float, so a double needs its tag to keep its kind and
    // precision.
    json operator()(double v) const { return json{{kDoubleTag, v}}; }
    json operator()(bool v) const { return v; }
    json operator()(const std::string& v) const { return v; }
    json operator()(const Color& c) const {
      return json{{kColorTag, {ShortestDouble(c.r), ShortestDouble(c.g), ShortestDouble(c.b), ShortestDouble(c.a)}}};
    }
  };
  return std::visit(Visitor{}, value);
}

std::optional<SettingsValue> IntFromJson(const json& value) {
  // The parser stores integers without a minus sign as unsigned. The range is checked before the
  // cast, so 3000000000 is refused instead of wrapping to a negative int.
  if (value.is_number_unsigned()) {
    auto number = value.get<std::uint64_t>();
    if (number <= static_cast<std::uint64_t>(INT_MAX)) return static_cast<int>(number);
    return std::nullopt;
  }
  auto number = value.get<std::int64_t>();
  if (number < INT_MIN || number > INT_MAX) return std::nullopt;
  return static_cast<int>(number);
}

std::optional<SettingsValue> ColorFromJson(const json& channels) {
  if (!channels.is_array() || channels.size() != 4) return std::nullopt;
  for (const json& channel : channels) {
    if (!channel.is_number()) return std::nullopt;
  }
  // Channels may be written as integers too: [1, 0, 0, 1] reads like [1.0, 0.0, 0.0, 1.0].
  auto at = [&](size_t i) { return static_cast<float>(channels[i].get<double>()); };
  return Color{at(0), at(1), at(2), at(3)};
}

std::optional<SettingsValue> TaggedFromJson(const json& value) {
  // Exactly one member is required, which also makes begin() valid below; an empty object or one
  // with extra members is no setting.
  if (value.size() != 1) return std::nullopt;
  auto member = value.begin();
  const std::string& tag = member.key();
  const json& content = member.value();
  if (tag == kDoubleTag && content.is_number()) return content.get<double>();
  if (tag == kColorTag) return ColorFromJson(content);
  return std::nullopt;
}

std::optional<SettingsValue> FromJson(const json& value) {
  switch (value.type()) {
    case json::value_t::boolean:
      return value.get<bool>();
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return IntFromJson(value);
    case json::value_t::number_float:
      // The parser also delivers integers too large for 64 bits as number_float, so those become
      // floats rather than being refused.
      return static_cast<float>(value.get<double>());
    case json::value_t::string:
      return value.get<std::string>();
    case json::value_t::object:
      return TaggedFromJson(value);
    default:
      return std::nullopt;
  }
}

// With exceptions off, bad text gives a discarded value, which is not an object and which callers
// must test for before using it.
json Parse(std::string_view text) { return json::parse(text.begin(), text.end(), nullptr, false); }

}  // namespace

std::string EncodeSettings(const SettingsMap& values) {
  json document = json::object();
  for (const auto& [key, value] : values) document[key] = ToJson(value);
  // A string that is not UTF-8 gets replacement characters rather than stopping the write.
  return document.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
}

std::optional<SettingsMap> DecodeSettings(std::string_view text, std::string_view source) {
  json document = Parse(text);
  if (!document.is_object()) return std::nullopt;
  SettingsMap values;
  for (const auto& [key, member] : document.items()) {
    std::optional<SettingsValue> value = FromJson(member);
    if (value) {
      values.emplace(key, std::move(*value));
    } else {
      log::Warning("settings {}: \"{}\" holds no kind of value a setting has; left out", source, key);
    }
  }
  return values;
}

std::optional<SettingsValue> DecodeSettingsValue(std::string_view text) {
  json value = Parse(text);
  if (value.is_discarded()) return std::nullopt;
  return FromJson(value);
}

}  // namespace platform
