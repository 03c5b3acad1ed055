#include <algorithm>

#include "core/helpers/t4c.h"

namespace talvyn {

namespace {

struct RouteLeg {
  std::string_view point, scene;
};

// The route map names its point between P9 and P11 "10", without the P, and stored "PlayerPoint" values hold
// that spelling, so it stays; "P10" takes the default like any unknown point. No point leads to "way12".
constexpr RouteLeg kRouteLegs[] = {
    {"P0", "way1"},    {"P1", "way1"},   {"P2", "way2"},   {"P3", "way2"},   {"P32", "way2"},  {"P4", "way3"},
    {"P5", "way3"},    {"P6", "way4"},   {"P7", "way4"},   {"P8", "way5"},   {"P9", "way5"},   {"10", "way5"},
    {"P25", "way5"},   {"P11", "way6"},  {"P12", "way6"},  {"P13", "way7"},  {"P14", "way7"},  {"P15", "way8"},
    {"P16", "way8"},   {"P17", "way9"},  {"P18", "way9"},  {"P19N", "way9"}, {"P19", "way10"}, {"P20", "way10"},
    {"P20N", "way10"}, {"P21", "way11"}, {"P22", "way11"}, {"P34", "way11"}, {"P23", "way13"}, {"P24", "way13"},
    {"P26", "way14"},  {"P27", "way14"}, {"P28", "way15"}, {"P30", "way15"}, {"P31", "way15"}, {"P29", "way16"},
    {"P33", "way16"},  {"P35", "way17"}, {"P36", "way17"}, {"P37", "way18"}, {"P38", "way18"}, {"P39", "way19"},
    {"P40", "way19"},
};
constexpr std::string_view kFirstHighway = "way1";

}  // namespace

std::string T4C::WayFromPoint(std::string_view route_point) {
  const auto* end = std::end(kRouteLegs);
  const auto* leg =
      std::find_if(std::begin(kRouteLegs), end, [&](const RouteLeg& l) { return l.point == route_point; });
  return std::string(leg == end ? kFirstHighway : leg->scene);
}

}  // namespace talvyn
