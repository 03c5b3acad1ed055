#pragma once
// Where a highway meets the route: the start point of each of its route points, the exits at its two ends and
// the nav chain that traffic and the evacuation follow, all laid along the lanes. Plain data, so the route
// map and the tests read the same places that the scene is built with.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

#include "core/helpers/player_point.h"

namespace talvyn::content {

struct Highway;
struct RoadRow;

inline constexpr float kExitInset = 35;   // m from each road end to its exit
inline constexpr float kStartInset = 75;  // m from each road end to the nearest start point
inline constexpr float kNavSpacing = 20;  // m between nav points

struct StartPoint {
  std::string name;
  glm::vec3 position{0};  // just above the lane
  glm::quat rotation{1, 0, 0, 0};
  float s = 0;  // m along the road
};

struct RouteExit {
  std::string name;        // "Exit1" at the road's start, "Exit2" at its end
  std::string goto_point;  // the route point it leads to
  glm::vec3 centre{0};
  glm::vec3 size{1};  // across, up, along
  float yaw = 0;      // degrees
  float s = 0;
};

struct NavLane {
  std::string name;  // "LaneForward1", "LaneBack1" ...
  glm::vec3 position{0};
};

struct NavPoint {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};  // looks along the road
  std::vector<NavLane> lanes;      // the forward lanes first
  float speed_limit = 80;          // km/h
};

// Where along a road of this length its route points stand (m), in the row's order.
std::vector<float> StartPointDistances(std::size_t points, float length);
// The row's route points in order, then "StartPos" where the first of them stands.
std::vector<StartPoint> StartPoints(const Highway& highway);
std::vector<RouteExit> Exits(const Highway& highway);
std::vector<NavPoint> NavChain(const Highway& highway);

// A segment of the route map: a button that starts `to`'s highway at `to` once `from` or `to` has been
// reached (or always, when `from` is the first point).
struct MapSegment {
  std::string from, to;
};
// Every route point in the order of driving the whole route, from "P0" along the end exits.
std::vector<std::string> RouteOrder(const std::vector<RoadRow>& rows);
std::vector<MapSegment> MapSegments(const std::vector<RoadRow>& rows);

}  // namespace talvyn::content
