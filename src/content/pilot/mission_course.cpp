#include "content/pilot/mission_course.h"

#include <charconv>
#include <map>
#include <string>

#include "content/pilot/road_follower.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace talvyn::pilot {

namespace {

constexpr const char* kMissionObject = "FactoryMission";
constexpr float kBeyondLast = 12;  // m the course runs on past the last checkpoint

// The checkpoints are the mission object's children named by their index; only the one to pass next is shown.
std::map<int, const platform::Transform*> Checkpoints(const platform::Object& mission) {
  std::map<int, const platform::Transform*> nodes;
  for (const platform::Transform* child : mission.transform().children()) {
    const std::string& name = child->object().name();
    int index = 0;
    const auto [end, failure] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (failure == std::errc() && end == name.data() + name.size()) nodes[index] = child;
  }
  return nodes;
}

}  // namespace

std::unique_ptr<Course> MissionCheckpointCourse(const platform::World& world, const CarPose& car) {
  const platform::Object* mission = world.Find(kMissionObject);
  if (!mission) return nullptr;
  const std::map<int, const platform::Transform*> nodes = Checkpoints(*mission);
  auto next = nodes.begin();
  while (next != nodes.end() && !next->second->object().activeSelf()) ++next;
  if (next == nodes.end()) return nullptr;
  std::vector<glm::vec3> points{car.position};
  for (auto node = next; node != nodes.end(); ++node) points.push_back(node->second->position());
  const glm::vec3 last = points.back(), before = points[points.size() - 2];
  glm::vec3 on = last - before;
  on.y = 0;
  if (glm::length(on) > 0) points.push_back(last + glm::normalize(on) * kBeyondLast);
  return std::make_unique<LaneCourse>(std::move(points));
}

}  // namespace talvyn::pilot
