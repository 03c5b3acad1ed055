/*
 * Builds a highway from its row: the course over the natural land, the road's bed, then lakes,
 * station and houses. Each step reads what earlier ones left in the ground, so the constructor's
 * order matters: lakes need the laid road, and houses need the lakes and the pads of the houses
 * before them. Places come from seeded draws, so an added or reordered draw shifts those after it.
 */
#include "content/roads/highway.h"

#include <algorithm>
#include <cmath>

#include "content/roads/seeded.h"

namespace talvyn::content {

namespace {

constexpr float kBedBeyondVerge = 8;   // m of flat bed beyond the verge's foot
constexpr float kVillageLength = 220;  // m of road that one village lines

const platform::Color kWalls[] = {{0.55f, 0.36f, 0.22f, 1}, {0.62f, 0.72f, 0.8f, 1}, {0.86f, 0.8f, 0.58f, 1},
                                  {0.6f, 0.74f, 0.55f, 1},  {0.9f, 0.88f, 0.84f, 1}, {0.68f, 0.3f, 0.22f, 1}};
const platform::Color kRoofs[] = {
    {0.45f, 0.12f, 0.1f, 1}, {0.2f, 0.36f, 0.26f, 1}, {0.35f, 0.36f, 0.4f, 1}, {0.5f, 0.52f, 0.55f, 1}};

void PlaceStation(Highway& h) {
  if (h.row.station <= 0) {
    // So far off the road that the 200 m test in PlaceVillages turns no village away.
    h.station_s = -1e6f;  // the test ground has none
    return;
  }
  h.station_s = h.row.station * h.course.length();
  const float half = 0.5f * Highway::kStationLength;
  h.ground.Widen({h.station_s - half, h.station_s + half, h.station_side, h.half_width + Highway::kStationDepth + 4});
}

void PlaceVillages(Highway& h, Seeded& random) {
  const float length = h.course.length();
  const int count = static_cast<int>(std::round(h.row.houses_per_km * length / 1000));
  int placed = 0;
  // Rejected spots use up tries too, so a crowded road ends with fewer houses instead of looping
  // on.
  for (int tries = 0; placed < count && tries < count * 8; ++tries) {
    const float village = random.Range(0.08f, 0.92f) * length;
    // Houses lie up to 110 m either way of the village's middle, so they stay at least 90 m along
    // the road from the station's.
    if (std::abs(village - h.station_s) < 200) continue;
    const int houses = random.Range(3, 7);
    for (int k = 0; k < houses && placed < count; ++k, ++tries) {
      const float s = village + random.Range(-0.5f, 0.5f) * kVillageLength;
      const float side = random.Chance(0.5f) ? 1.f : -1.f;
      const CourseFrame f = h.course.At(s);
      House house;
      house.size = {random.Range(6.5f, 10.f), random.Range(2.8f, 3.4f), random.Range(6.f, 8.f)};
      const float back = h.half_width + Highway::kVerge + random.Range(14.f, 30.f) + 0.5f * house.size.z;
      const glm::vec3 at = f.Beside(side * back);
      if (h.ground.Occupied(at.x, at.z, 6)) continue;
      house.position = {at.x, h.ground.Height(at.x, at.z), at.z};
      // The front looks back at the road.
      const glm::vec3 front = -side * f.right;
      house.yaw = glm::degrees(std::atan2(front.x, front.z)) + random.Range(-6.f, 6.f);
      house.wall = kWalls[random.Range(0, 6)];
      house.roof = kRoofs[random.Range(0, 4)];
      house.trim = {0.95f, 0.95f, 0.92f, 1};
      const float yaw = glm::radians(house.yaw);
      // Added before the next house is tried, so that Occupied keeps later houses off this one.
      h.ground.AddPad({{at.x, at.z},
                       {std::cos(yaw), -std::sin(yaw)},
                       glm::vec2(house.size.x, house.size.z) * 0.5f + 1.5f,
                       house.position.y});
      h.houses.push_back(house);
      ++placed;
    }
  }
}

}  // namespace

Highway::Highway(const RoadRow& road, glm::vec3 origin)
    : row(road),
      ground(road.seed, road.hills),
      course(Course::Generate(
          road.seed, road.length, road.bends, [this](float x, float z) { return ground.Natural(x, z); }, origin)) {
  half_width = 0.5f * row.lanes * row.lane_width + kShoulder;
  // The ground keeps the address of course, so course must stay in place while the ground is used.
  ground.LayRoad(course, half_width + kVerge + kBedBeyondVerge);
  Seeded random(row.seed ^ 0xb17du);
  station_side = random.Chance(0.5f) ? 1.f : -1.f;
  ground.PlaceLakes(row.lakes, {row.station * course.length()});
  PlaceStation(*this);
  PlaceVillages(*this, random);
  const glm::vec4 box = ground.CourseBox();
  walk_box = box + glm::vec4(-kWallMargin, -kWallMargin, kWallMargin, kWallMargin);
}

// Lanes count outwards from 1 on either side: with 4 m lanes, lane 2 gives 6 and lane -1 gives -2.
float Highway::Lane(int lane) const {
  const float side = lane > 0 ? 1.f : -1.f;
  return side * (std::abs(lane) - 0.5f) * row.lane_width;
}

}  // namespace talvyn::content
