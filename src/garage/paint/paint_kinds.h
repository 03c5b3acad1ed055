#pragma once
// The part kinds and paint styles of car paint, their stored names, and what each style's material offers.

#include <array>
#include <string_view>

namespace talvyn {

// Which part of a car a paint colours. The values are stored and sent.
enum class PaintPartType { ptBody, ptRims, ptWindows, ptChrome, ptShade, ptShade2, ptNeon, ptNone, ptRacer };

// The style of a paint; the values are sent, the stored names stored.
enum class PaintType {
  ctMetallic,
  ctCandy,
  ctColorShift,
  ctMatte,
  ctDuo,
  ctShiftMatte,
  ctGlass,
  ctGlassMatte,
  ctNeon,
  ctRacerSuit
};

// The colour properties a paint handles, always in this order.
inline constexpr std::array<std::string_view, 6> kPaintColorProperties = {
    "_Color", "_SpecColor", "_Reflection", "_HighlightColor", "_HighlightColor2", "_HighlightColor3"};

std::string_view PaintTypeToString(PaintType type);
// Any text but a stored name is ctMetallic.
PaintType PaintTypeFromString(std::string_view text);
std::string_view PartTypeToString(PaintPartType part);
// Any text but a part name is ptBody.
PaintPartType StringToPartType(std::string_view text);
// The name of the shader a style's material draws with.
std::string_view ShaderNameFromType(PaintType type);
// Whether a style's material has the property, decided by the style alone.
bool PaintTypeHasProperty(PaintType type, std::string_view property);
// The style a material's name stands for.
PaintType PaintTypeFromMaterialName(std::string_view material_name);
// The material (under "Materials/Body/") a part falls back on.
std::string_view DefaultMaterialName(PaintPartType part, bool transparent_windows);
// The networked car's field that receives the part's record; empty when the part is never sent.
std::string_view SyncedPaintString(PaintPartType part, bool transparent_windows);

}  // namespace talvyn
