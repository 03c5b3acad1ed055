/*
 * Holds the fixed tables behind a paint's style and part kind, and translates between the enums
 * and the names used in settings, shaders, materials and network records. Both tables are indexed
 * by the enum's value, so a row's place matters as much as its contents. Unknown values do not
 * fail but fall back, to metallic for a style and to the body for a part.
 */
#include "garage/paint/paint_kinds.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace talvyn {
namespace {

// Three styles share "Car/Metallic", so the shader alone cannot tell the style and its text is
// stored as well. Changing a `stored` text would make paints saved under the old one load as
// ctMetallic.
struct TypeRow {
  PaintType type;
  std::string_view stored;
  std::string_view shader;
};

// Glass keeps a glass shader: drawing it with the suit's cloth would make windows opaque after a reload.
constexpr std::array<TypeRow, 10> kTypes = {{
    {PaintType::ctMetallic, "ctMetallic", "Car/Metallic"},
    {PaintType::ctCandy, "ctCandy", "Car/Candy"},
    {PaintType::ctColorShift, "ctColorShift", "Car/Colorshift"},
    {PaintType::ctMatte, "ctMatte", "Car/Metallic"},
    {PaintType::ctDuo, "ctDuo", "Car/Metallic"},
    {PaintType::ctShiftMatte, "ctShiftMatte", "Car/Colorshift"},
    {PaintType::ctGlass, "ctGlass", "Car/Glass"},
    {PaintType::ctGlassMatte, "ctGlassMatte", "Car/Glass"},
    {PaintType::ctNeon, "ctNeon", "Car/Neon"},
    {PaintType::ctRacerSuit, "ctRacer", "Korvanta/Racer"},
}};

struct PartRow {
  PaintPartType part;
  std::string_view name;
  std::string_view default_material;
  std::string_view synced;
};

constexpr std::array<PartRow, 9> kParts = {{
    {PaintPartType::ptBody, "body", "Metallic4", "paint_body_setup"},
    {PaintPartType::ptRims, "rims", "Metallic4", "paint_rims_setup"},
    {PaintPartType::ptWindows, "windows", "Windows2", "paint_windows_setup"},
    {PaintPartType::ptChrome, "chrome", "Metallic2", "paint_chrome_setup"},
    {PaintPartType::ptShade, "shade", "Glass10", "paint_shade1_setup"},
    {PaintPartType::ptShade2, "shade2", "Glass10", "paint_shade2_setup"},
    {PaintPartType::ptNeon, "neon", "Neon", "paint_neon_setup"},
    {PaintPartType::ptNone, "body", "Metallic1", ""},
    {PaintPartType::ptRacer, "racer", "Racer", "paint_racer_setup"},
}};

// The value is the row's index, so the rows must stand in the enum's order. Value 0 and values
// past the table give null, and each caller then uses its own fallback.
const PartRow* FindPart(PaintPartType part) {
  const int index = static_cast<int>(part);
  return index >= 1 && index < static_cast<int>(kParts.size()) ? &kParts[static_cast<std::size_t>(index)] : nullptr;
}

// A value outside the table gets the first row; a negative one does too, because the cast makes it
// huge.
const TypeRow& RowOf(PaintType type) {
  const auto index = static_cast<std::size_t>(type);
  return index < kTypes.size() ? kTypes[index] : kTypes[0];
}

bool IsHighlight(std::string_view property) { return property.starts_with("_HighlightColor"); }

}  // namespace

std::string_view PaintTypeToString(PaintType type) { return RowOf(type).stored; }

PaintType PaintTypeFromString(std::string_view text) {
  for (const TypeRow& row : kTypes) {
    if (row.stored == text) return row.type;
  }
  return PaintType::ctMetallic;
}

std::string_view PartTypeToString(PaintPartType part) {
  const PartRow* row = FindPart(part);
  return row ? row->name : "body";
}

// ptBody and ptNone are both named "body", so the loop passes over them and the final return gives
// ptBody, as it does for unknown text.
PaintPartType StringToPartType(std::string_view text) {
  for (const PartRow& row : kParts) {
    if (row.part != PaintPartType::ptBody && row.part != PaintPartType::ptNone && row.name == text) return row.part;
  }
  return PaintPartType::ptBody;
}

std::string_view ShaderNameFromType(PaintType type) { return RowOf(type).shader; }

// Paint reads a property refused here as black and ignores writes to it. The shift styles refuse
// "_Color" and "_SpecColor" but take the highlights, which the metallic, candy, matte and duo
// styles refuse.
bool PaintTypeHasProperty(PaintType type, std::string_view property) {
  switch (type) {
    case PaintType::ctMetallic:
    case PaintType::ctCandy:
    case PaintType::ctMatte:
    case PaintType::ctDuo:
      return !IsHighlight(property);
    case PaintType::ctColorShift:
    case PaintType::ctShiftMatte:
      return property != "_Color" && property != "_SpecColor";
    case PaintType::ctGlass:
    case PaintType::ctGlassMatte:
      return true;
    case PaintType::ctNeon:
    case PaintType::ctRacerSuit:
      return property != "_Decal" && property != "_Reflection" && property != "_SpecColor" && !IsHighlight(property);
  }
  return false;
}

PaintType PaintTypeFromMaterialName(std::string_view material_name) {
  std::string name(material_name);
  // Lower case lets "Gold" match "gold"; the lambda takes unsigned char because std::tolower is
  // undefined for most negative values.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  const auto has = [&name](std::string_view part) { return name.find(part) != std::string::npos; };
  // Every rule that matches overrides the ones before it, so the order of the rules decides.
  PaintType type = PaintType::ctMetallic;
  if (has("racer")) type = PaintType::ctRacerSuit;
  if (has("metallic") || name == "gold" || name == "silver") type = PaintType::ctMetallic;
  if (has("shift")) type = PaintType::ctColorShift;
  if (has("specular")) type = PaintType::ctMetallic;
  if (has("candy")) type = PaintType::ctCandy;
  if (has("matte")) type = PaintType::ctMatte;
  if (has("duo")) type = PaintType::ctDuo;
  // Must stay after the "matte" rule: "ShMatte" matches both and has to end as ctShiftMatte.
  if (has("shmat")) type = PaintType::ctShiftMatte;
  if (has("neon")) type = PaintType::ctNeon;
  return type;
}

// Transparent windows get glass in place of the "Windows2" in their row.
std::string_view DefaultMaterialName(PaintPartType part, bool transparent_windows) {
  if (part == PaintPartType::ptWindows && transparent_windows) return "Glass10";
  const PartRow* row = FindPart(part);
  return row ? row->default_material : "Metallic1";
}

// An empty result tells Paint to publish nothing: opaque windows get it here, ptNone from its row.
std::string_view SyncedPaintString(PaintPartType part, bool transparent_windows) {
  if (part == PaintPartType::ptWindows && !transparent_windows) return {};
  const PartRow* row = FindPart(part);
  return row ? row->synced : kParts[0].synced;
}

}  // namespace talvyn
