#include "content/pilot/mission_course.h"

#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "world/missions/factory_mission.h"

namespace talvyn::pilot {

namespace {
constexpr float kBeyondLast = 40;  // m the course runs on past the last checkpoint, the way it goes through it
}  // namespace

int MissionNextCheckpoint(const platform::World& world) {
  const auto* mission = world.Find<FactoryMission>(FactoryMission::kObjectName);
  return mission ? mission->CurrentNode : -1;
}

std::unique_ptr<Course> MissionCourse(const platform::World& world, const CarPose& car) {
  const auto* mission = world.Find<FactoryMission>(FactoryMission::kObjectName);
  if (!mission || mission->AllNodesPassed()) return nullptr;
  std::vector<glm::vec3> points{car.position};
  for (std::size_t k = static_cast<std::size_t>(mission->CurrentNode); k < mission->nodes.size(); ++k) {
    if (const platform::Transform* node = mission->nodes[k]) points.push_back(node->position());
  }
  if (points.size() < 2) return nullptr;
  // Through the last gate the way it faces, or straight on from the one before it.
  const platform::Transform* last = mission->nodes.back();
  glm::vec3 through = last ? last->rotation() * glm::vec3(0, 0, 1) : glm::vec3(0);
  if (glm::length(glm::vec2(through.x, through.z)) <= 0) through = points.back() - points[points.size() - 2];
  through.y = 0;
  if (glm::length(through) > 0) points.push_back(points.back() + glm::normalize(through) * kBeyondLast);
  return std::make_unique<LaneCourse>(std::move(points));
}

}  // namespace talvyn::pilot
