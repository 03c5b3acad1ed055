#pragma once
// The garage's help hints, as rows of assets/hints.json: the page, the element the bubble stands beside and
// on which side, the seconds after the page appeared during which it shows, its two texts and, optionally, a
// garage operation that runs with it.

#include <optional>
#include <string>
#include <vector>

#include "garage/hub/garage_mode.h"

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn::content {

inline constexpr const char* kHintsTable = "hints.json";

enum class HintSide { kRight, kLeft, kAbove, kAboveLeft, kBelow };

struct HintRow {
  GarageMode page = GarageMode::Menu;
  std::string anchor;  // the element's path under the garage's pages ("trGUIMainMenu/MenuCard/CarsButton")
  HintSide side = HintSide::kRight;
  float show = 0, hide = 0;  // s after the page appeared
  std::string english, russian;
  std::string method;  // "" for none
};

// The rows, or nothing (with the error logged) when the table is broken.
std::optional<std::vector<HintRow>> ReadHints();

// The object "HelpMessageControl" with one hint per row whose element stands under `pages` (the others are
// logged and left out).
void AddGarageHints(platform::World& world, platform::Object& pages);

}  // namespace talvyn::content
