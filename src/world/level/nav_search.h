#pragma once
// Where on a road a car can be put back: the nearest open nav point and the lane to head along.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <optional>

namespace talvyn {

class LevelRoad;

// The open nav point nearest to `point` in straight-line distance, never the first or the last; the first of
// equal distances wins. -1 when none lies within 100 km.
int NearestOpenNav(const LevelRoad& road, glm::vec3 point);

struct RoadPose {
  glm::vec3 position{0};
  glm::quat rotation{};
};

// The pose that puts a car back at nav point `nav`, heading onwards from `start_nav` (the nav point nearest to
// its spawn): 1 m above the lane of its direction, looking at the same lane of the next nav point that way.
RoadPose RestorePoseOnRoad(const LevelRoad& road, int nav, int start_nav);

}  // namespace talvyn
