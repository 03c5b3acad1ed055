#include "content/roads/test_ground.h"

#include "content/roads/highway.h"

namespace talvyn::content {

namespace {

constexpr float kStripLength = 1700;            // m: the run-up, the measured kilometre and room to stop
constexpr glm::vec2 kPlaygroundHalf{150, 150};  // m

}  // namespace

RoadRow TestGroundRow() {
  RoadRow row;
  row.name = "polygon";
  row.caption_en = "Test ground";
  row.caption_ru = "Полигон";
  row.seed = 4242;
  row.length = kStripLength;
  row.lanes = 4;
  row.lane_width = 3.75f;
  row.bends = 0;
  row.hills = 0;
  row.grass = {0.45f, 0.62f, 0.32f, 1};
  row.foliage = {0.42f, 0.6f, 0.25f, 1};
  row.firs = 0.7f;
  row.trees_per_km = 420;
  row.houses_per_km = 0;
  row.lamps = true;
  row.lakes = 0;
  row.station = 0;
  return row;
}

TestGroundArea PlaygroundArea(const Highway& highway) {
  // On the left of the strip, from the asphalt's edge outwards, level with it.
  return {{-(highway.half_width + kPlaygroundHalf.x), 60}, kPlaygroundHalf, 0};
}

}  // namespace talvyn::content
