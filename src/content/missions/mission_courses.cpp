#include "content/missions/mission_courses.h"

#include <cmath>

#include "content/game/layers.h"
#include "content/tables/table.h"
#include "core/helpers/player_point.h"
#include "platform/physics/physics.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "world/level/level_hooks.h"

namespace talvyn::content {

namespace {

constexpr float kLongestTime = 600;  // s
constexpr float kFarthest = 20000;   // m from a level's middle, or along its road
constexpr float kRayFrom = 60;       // m above the ground's highest point that a ray down starts from
constexpr float kRoadStart = 30;     // m along the road where a road mission's car starts
constexpr const char* kRoadName = "Road1";

// A direction in the ground plane, of unit length (none for a point straight above another).
glm::vec3 Level(glm::vec3 v) {
  v.y = 0;
  return glm::length(v) > 0 ? glm::normalize(v) : v;
}

MissionCourse ReadCourse(TableRow& row) {
  MissionCourse course;
  if (row.Has("along_road")) course.along_road = row.Bool("along_road");
  course.checkpoints = row.Pairs("checkpoints");
  if (course.checkpoints.empty()) row.Fail("checkpoints", "is empty: a mission ends at its last checkpoint");
  if (row.Has("cones")) course.cones = row.Pairs("cones");
  for (const auto* points : {&course.checkpoints, &course.cones}) {
    for (const glm::vec2& p : *points) {
      if (!(std::abs(p.x) <= kFarthest && std::abs(p.y) <= kFarthest)) row.Fail("checkpoints", "lies off any level");
    }
  }
  if (row.Has("weather_time")) course.weather_time = row.Number("weather_time", 0, kLongestTime);
  if (row.Has("gate_width")) course.gate_width = row.Number("gate_width", 4, 30);
  return course;
}

// The ground under a point of the plan: the highest surface a car could stand on.
glm::vec3 OnGround(platform::World& world, glm::vec2 at) {
  const platform::LayerMask ground =
      platform::LayerBit(kDefaultLayer) | platform::LayerBit(kTerrainLayer) | platform::LayerBit(kRoadLayer);
  platform::RaycastHit hit;
  const glm::vec3 from{at.x, kRayFrom + 400, at.y};
  if (world.physics().Raycast(from, {0, -1, 0}, hit, 2 * (kRayFrom + 400), ground)) return hit.point;
  return {at.x, 0, at.y};
}

// A road's centre line as its nav points give it, measured along from its first.
class RoadLine {
 public:
  explicit RoadLine(const LevelRoad& road) {
    for (int k = 0; k < road.NavCount(); ++k) points_.push_back(road.NavPosition(k));
  }
  // The point `across` m to the right of the line at `s` m along it, and the level way the line runs there.
  std::pair<glm::vec2, glm::vec3> At(float s, float across) const {
    float left = s;
    for (std::size_t k = 1; k < points_.size(); ++k) {
      const glm::vec3 a = points_[k - 1], b = points_[k];
      glm::vec3 along = b - a;
      along.y = 0;
      const float length = glm::length(along);
      if (length <= 0) continue;
      if (left <= length || k + 1 == points_.size()) {
        const glm::vec3 forward = along / length;
        const glm::vec3 right{forward.z, 0, -forward.x};
        const glm::vec3 p = a + forward * std::min(left, length) + right * across;
        return {{p.x, p.z}, forward};
      }
      left -= length;
    }
    return {{0, 0}, {0, 0, 1}};
  }
  bool empty() const { return points_.size() < 2; }

 private:
  std::vector<glm::vec3> points_;
};

}  // namespace

std::optional<std::vector<MissionCourse>> ReadMissionCourses() {
  return ReadTable<MissionCourse>(kMissionCoursesTable, ReadCourse);
}

const std::vector<MissionCourse>& MissionCourses() {
  static const std::vector<MissionCourse> rows = ReadMissionCourses().value_or(std::vector<MissionCourse>{});
  return rows;
}

std::optional<PlacedCourse> PlaceCourse(platform::World& world, const MissionCourse& course) {
  PlacedCourse placed;
  std::optional<RoadLine> road;
  if (course.along_road) {
    const platform::Object* object = world.Find(kRoadName);
    const LevelRoad* level_road = object ? object->GetComponent<LevelRoad>() : nullptr;
    if (!level_road) return std::nullopt;
    road.emplace(*level_road);
    if (road->empty()) return std::nullopt;
  }
  // On a road a point is along and across it; elsewhere it is on the plan already.
  auto plan = [&](glm::vec2 p) { return road ? road->At(p.x, p.y).first : p; };
  if (road) {
    const auto [at, forward] = road->At(kRoadStart, course.checkpoints.front().y);
    placed.start = OnGround(world, at);
    placed.start_forward = forward;
  }
  for (const glm::vec2& point : course.checkpoints) placed.checkpoints.push_back(OnGround(world, plan(point)));
  // A gate faces the way the car runs through it: on a road along the road; elsewhere halfway between the way in
  // (from the gate before, or from the level's start) and the way out, so that a car turning at the gate meets
  // it square.
  const platform::Object* level_start = world.Find(kDefaultStart);
  glm::vec3 from = placed.start.value_or(level_start ? level_start->transform().position() : placed.checkpoints[0]);
  for (std::size_t k = 0; k < placed.checkpoints.size(); ++k) {
    const glm::vec3 at = placed.checkpoints[k];
    glm::vec3 way = Level(at - from);
    if (k + 1 < placed.checkpoints.size()) way += Level(placed.checkpoints[k + 1] - at);
    if (road) way = road->At(course.checkpoints[k].x, course.checkpoints[k].y).second;
    placed.passing.push_back(glm::length(way) > 0 ? glm::normalize(way) : glm::vec3(0, 0, 1));
    from = at;
  }
  for (const glm::vec2& cone : course.cones) placed.cones.push_back(OnGround(world, plan(cone)));
  return placed;
}

}  // namespace talvyn::content
