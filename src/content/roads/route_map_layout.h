#pragma once
// The route map's drawing: the highways laid out as a ring across the screen, each a line in canvas units, and
// where each route point's button stands on them.

#include <glm/glm.hpp>

#include <map>
#include <string>
#include <vector>

namespace talvyn::content {

struct RoadRow;

inline constexpr glm::vec2 kRingCentre{640, 336};  // canvas units
inline constexpr glm::vec2 kRingRadii{510, 228};
inline constexpr glm::vec2 kPointButton{48, 48};  // canvas units: a thumb's target
inline constexpr float kPointGap = 4;             // canvas units kept clear between two points' buttons

// A highway drawn on the map: its own course turned and scaled so its start and end meet the map's two points.
struct MapRoad {
  const RoadRow* row = nullptr;
  std::vector<glm::vec2> line;  // canvas units
};

// The ring's highways in the order of driving, then those that branch off it.
std::vector<MapRoad> LayOutRoads(const std::vector<RoadRow>& rows);
bool OnRing(const MapRoad& road, const std::vector<std::string>& order);

// Where every route point's button stands: at the point's place along its highway's line, except where two
// buttons would cover each other (the last point of one highway and the first of the next stand a few metres
// apart): those slide apart along the ring, away from each other, until each shows whole.
std::map<std::string, glm::vec2> PointPlaces(const std::vector<MapRoad>& roads, const std::vector<std::string>& order);

}  // namespace talvyn::content
