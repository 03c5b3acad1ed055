/*
 * Turns one part's paint into JSON text and back, with the same nine keys on both sides, so a key
 * renamed in one method must be renamed in the other.
 */
#include "garage/paint/paint_setup.h"

#include <nlohmann/json.hpp>

namespace talvyn {

std::string PaintSetup::ToJson() const {
  // The ordered type keeps the keys as inserted; the plain one would sort them by name.
  nlohmann::ordered_json json;
  json["partType"] = partType;
  json["paintType"] = paintType;
  json["material_name"] = material_name;
  json["color"] = color;
  json["specColor"] = specColor;
  json["reflectionColor"] = reflectionColor;
  json["HighlightColor1"] = HighlightColor1;
  json["HighlightColor2"] = HighlightColor2;
  json["HighlightColor3"] = HighlightColor3;
  return json.dump();
}

std::optional<PaintSetup> PaintSetup::FromJson(std::string_view text) {
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // ends in the next check.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  // A missing key or a value of the wrong type throws, and the half-filled setup is dropped.
  try {
    PaintSetup setup;
    setup.partType = json.at("partType").get<std::int32_t>();
    setup.paintType = json.at("paintType").get<std::string>();
    setup.material_name = json.at("material_name").get<std::string>();
    setup.color = json.at("color").get<std::int64_t>();
    setup.specColor = json.at("specColor").get<std::int64_t>();
    setup.reflectionColor = json.at("reflectionColor").get<std::int64_t>();
    setup.HighlightColor1 = json.at("HighlightColor1").get<std::int64_t>();
    setup.HighlightColor2 = json.at("HighlightColor2").get<std::int64_t>();
    setup.HighlightColor3 = json.at("HighlightColor3").get<std::int64_t>();
    return setup;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace talvyn
