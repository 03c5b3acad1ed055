/*
 * Scans a road's nav points for the nearest open one and builds a car's pose there from the lane
 * points of two neighbouring nav points.
 */
#include "world/level/nav_search.h"

#include "platform/math/rotation.h"
#include "world/level/level_hooks.h"

namespace talvyn {

namespace {

constexpr float kFarthestNav = 100000;  // m
constexpr float kAboveLane = 1;         // m

}  // namespace

int NearestOpenNav(const LevelRoad& road, glm::vec3 point) {
  int nearest = -1;
  float nearest_distance = kFarthestNav;
  // With 10 nav points this tries 1 to 8, so the result has a neighbour on both sides, which
  // RestorePoseOnRoad needs for its look-ahead point.
  for (int nav = 1; nav < road.NavCount() - 1; ++nav) {
    if (road.NavClosed(nav)) continue;
    float distance = glm::distance(point, road.NavPosition(nav));
    if (distance < nearest_distance) {
      nearest_distance = distance;
      nearest = nav;
    }
  }
  return nearest;
}

RoadPose RestorePoseOnRoad(const LevelRoad& road, int nav, int start_nav) {
  int direction = nav - start_nav >= 0 ? 1 : -1;
  int half = road.NavLanesCount(nav) / 2;
  // The two directions use the lanes on either side of the middle: of 4 lanes, onward travel takes
  // lane 1 and travel back takes lane 2.
  int lane = direction > 0 ? half - 1 : half;
  glm::vec3 on_lane = road.NavLanePoint(nav, lane);
  glm::vec3 ahead = road.NavLanePoint(nav + direction, lane);
  RoadPose pose;
  pose.position = on_lane + glm::vec3(0, kAboveLane, 0);
  pose.rotation = platform::LookRotation(ahead - pose.position);
  return pose;
}

}  // namespace talvyn
