#include "world/plants/plant_distances.h"

#include <array>

namespace talvyn::plants {

namespace {

struct Band {
  float below;  // m²
  TreeDetail detail;
};

// Near trees sway at 40 Hz; the farthest at under 2 Hz and fan their cards every third sway.
constexpr std::array<Band, 4> kBands{{
    {400, {0, 1, 0.025f}},
    {3600, {1, 0, 0.05f}},
    {16000, {2, 1, 0.1f}},
    {200000, {3, 2, 0.3f}},
}};
constexpr TreeDetail kFarthest{4, 3, 0.6f};

}  // namespace

TreeDetail TreeDetailAt(float squared_distance) {
  for (const Band& band : kBands) {
    if (squared_distance < band.below) return band.detail;
  }
  return kFarthest;
}

}  // namespace talvyn::plants
