#pragma once
// The upgrade points of the garage's upgrade screen. Each point's code is also the name of a marker object on
// the car template; the screen shows at a point the parts whose kind is in its list.

#include <array>
#include <span>
#include <string_view>

namespace talvyn {

struct UpgradePointRow {
  std::string_view code;
  std::string_view caption_eng, caption_rus;
  std::span<const std::string_view> kinds;  // in the order the screen lists them
};

extern const std::array<UpgradePointRow, 14> kUpgradePoints;

// The point with that exact code, or nullptr.
const UpgradePointRow* FindUpgradePoint(std::string_view code);

}  // namespace talvyn
