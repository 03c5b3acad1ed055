#pragma once
// One part's paint as a value: what the garage gives a room and what other players' cars are painted from.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace talvyn {

struct PaintSetup {
  std::int32_t partType = 0;  // a PaintPartType value
  std::string paintType;      // stored name of the style
  std::string material_name;  // under "Materials/Body/"; empty when the part has no material
  // Packed colours (T4::ColorToInt) of "_Color", "_SpecColor", "_Reflection" and the three highlights.
  std::int64_t color = 0;
  std::int64_t specColor = 0;
  std::int64_t reflectionColor = 0;
  std::int64_t HighlightColor1 = 0;
  std::int64_t HighlightColor2 = 0;
  std::int64_t HighlightColor3 = 0;

  // One object, the nine keys in field order, no spaces.
  std::string ToJson() const;
  // Keys by name; nothing when the text is no such object.
  static std::optional<PaintSetup> FromJson(std::string_view json);

  bool operator==(const PaintSetup&) const = default;
};

}  // namespace talvyn
