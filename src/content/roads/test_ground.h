#pragma once
// The test ground "polygon": a straight four-lane strip along +z measured from z = 0, a paved square beside its
// start to play on, and the same land, forest and walls as the highways.

#include <glm/glm.hpp>

#include "content/roads/road_row.h"

namespace talvyn::content {

struct Highway;

inline constexpr float kRunUp = 150;                                // m of strip behind the start line
inline constexpr glm::vec3 kTestGroundOrigin{0, 0, -kRunUp};        // where the strip's course starts
inline constexpr float kMeasuredDistances[] = {0, 100, 400, 1000};  // m, boards along the strip
inline constexpr glm::vec3 kTestGroundStart{1.9f, 0.45f, -6};       // on the right-hand lane, just short of the line

RoadRow TestGroundRow();

struct TestGroundArea {
  glm::vec2 centre{0};  // x, z
  glm::vec2 half{0};
  float level = 0;
};
TestGroundArea PlaygroundArea(const Highway& highway);

}  // namespace talvyn::content
