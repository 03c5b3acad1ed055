#pragma once
// Where each factory mission happens: assets/mission_courses.json, one row per mission in the order of
// assets/missions.json. Its checkpoints in driving order, its penalty cones and its weather. On a level with a
// road ("along_road"), a point is (m along "Road1" from its start, m to the right of its centre line), and the
// mission starts on the road a little way short of its first checkpoint; elsewhere a point is (x, z) on the
// level's ground and the mission starts at the level's own start point.

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace platform {
class World;
}

namespace talvyn::content {

inline constexpr const char* kMissionCoursesTable = "mission_courses.json";

struct MissionCourse {
  bool along_road = false;
  std::vector<glm::vec2> checkpoints;
  std::vector<glm::vec2> cones;
  float weather_time = 0;  // s after the clock starts at which the rain is at its heaviest; 0: dry
  float gate_width = 12;   // m between a checkpoint's posts
};

std::optional<std::vector<MissionCourse>> ReadMissionCourses();
// Read once and kept; empty when the table is broken.
const std::vector<MissionCourse>& MissionCourses();

// A course's points in the level's world, on its ground, and the way a car passes each checkpoint (from the one
// before, or from the start for the first).
struct PlacedCourse {
  std::vector<glm::vec3> checkpoints;
  std::vector<glm::vec3> passing;  // level, one per checkpoint
  std::vector<glm::vec3> cones;
  // On a road: where the car starts and the way it faces.
  std::optional<glm::vec3> start;
  glm::vec3 start_forward{0, 0, 1};
};
// Null when a road course's level has no "Road1"; the ground is found with rays down onto the level.
std::optional<PlacedCourse> PlaceCourse(platform::World& world, const MissionCourse& course);

}  // namespace talvyn::content
