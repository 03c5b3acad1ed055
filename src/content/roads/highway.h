#pragma once
// Everything a highway scene is built from, worked out from its row before any object is made: the course,
// the land with its road bed, lakes and building pads, the villages and the service station.

#include <memory>
#include <vector>

#include "content/roads/course.h"
#include "content/roads/ground.h"
#include "content/roads/road_row.h"

namespace talvyn::content {

struct House {
  glm::vec3 position{0};  // the middle of its floor
  float yaw = 0;          // degrees; the house's front (+z) faces the road
  glm::vec3 size{8, 3, 7};
  platform::Color wall, roof, trim;
};

struct Highway {
  static constexpr float kVerge = 4;           // m of verge beyond each edge of the asphalt
  static constexpr float kShoulder = 0.6f;     // m of asphalt outside the edge lines
  static constexpr float kWallMargin = 450;    // m of open land between the course's box and the walls
  static constexpr float kStationDepth = 28;   // m of forecourt from the asphalt's edge outwards
  static constexpr float kStationLength = 46;  // m of forecourt along the road

  // `origin`: where the road's start lies (the test ground's strip starts short of z = 0).
  explicit Highway(const RoadRow& road, glm::vec3 origin = glm::vec3(0));
  Highway(const Highway&) = delete;
  Highway& operator=(const Highway&) = delete;

  RoadRow row;
  Ground ground;
  Course course;
  float half_width = 4;  // m from the centre line to the asphalt's edge
  std::vector<House> houses;
  float station_s = 0;     // m along the road
  float station_side = 1;  // +1 right of the road
  glm::vec4 walk_box{0};   // x, z min and max

  float Lane(int lane) const;  // m across for lane 1.. on the right (forward); negative lanes on the left
};

}  // namespace talvyn::content
