/*
 * Numbers plant templates by their place in a fixed list, so reordering the list changes the
 * numbers.
 */
#include <algorithm>

#include "core/helpers/t4c.h"

namespace talvyn {

constinit const std::array<std::string_view, 36> T4C::plants = {
    "fir1",   "fir2",   "fir3",    "fir4",    "fir5",    "fir6",    "fir7",    "fir8",    "fir9",
    "fir10",  "fir11",  "grass1",  "grass2",  "grass3",  "grass4",  "grass5",  "grass6",  "grass7",
    "grass8", "grass9", "grass10", "grass11", "grass12", "grass13", "grass14", "grass15", "grass16",
    "tree1",  "tree2",  "tree3",   "tree4",   "tree5",   "tree6",   "tree7",   "tree8",   "tree9",
};

int T4C::GetPlantNumber(std::string_view template_name) {
  // Searches from the back, so a name listed twice would get its later place. "fir1" lies 1 from
  // rend and gives 0; "tree9" lies 36 from it and gives 35.
  const auto last = std::find(plants.rbegin(), plants.rend(), template_name);
  return last == plants.rend() ? -1 : static_cast<int>(plants.rend() - last) - 1;
}

}  // namespace talvyn
