#include "content/missions/mission_objects.h"

#include <string>
#include <vector>

#include "content/missions/mission_courses.h"
#include "content/missions/mission_kit.h"
#include "content/missions/mission_rain.h"
#include "platform/log/log.h"
#include "platform/math/rotation.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"
#include "world/missions/factory_mission.h"
#include "world/sky/weather.h"
#include "world/sky/weather_sky.h"

namespace talvyn::content {

namespace {

using platform::Object;

constexpr float kConeDrop = 0.1f;   // m above the ground, so that a cone settles onto it
constexpr float kStartDrop = 0.5f;  // m above the road, so that the car settles onto its wheels
constexpr float kRainBelow = 400;   // m under the level where the rain waits until the weather brings it

// On a road the mission's car starts on the road itself, wherever the garage last left the player.
void AddStart(Object& root, glm::vec3 at, glm::vec3 forward) {
  Object& start = root.world().CreateObject("StartPosFactoryMode", &root.transform());
  start.transform().SetPositionAndRotation(at + glm::vec3(0, kStartDrop, 0), platform::LookRotation(forward));
}

// The weather grows with the clock; its rain stands out of sight until then, and the sky clouds over as it comes.
void AddWeather(Object& root, float weather_time, glm::vec3 near) {
  auto& weather = root.AddComponent<KorWeather>();
  weather.weather_time = weather_time;
  weather.rain = root.world().Instantiate(kRainTemplate, near - glm::vec3(0, kRainBelow, 0), glm::quat(1, 0, 0, 0),
                                          &root.transform());
  root.AddComponent<WeatherSky>();
}

void BuildMission(Object& root, std::size_t number) {
  platform::World& world = root.world();
  auto& mission = root.AddComponent<FactoryMission>();
  const std::vector<MissionCourse>& courses = MissionCourses();
  if (number >= courses.size()) return;
  const MissionCourse& course = courses[number];
  const std::optional<PlacedCourse> placed = PlaceCourse(world, course);
  if (!placed) {
    platform::log::Error("mission {}: the level \"{}\" has no road to lay its course along", number, world.sceneName());
    return;
  }
  std::vector<Gate> gates;
  for (std::size_t k = 0; k < placed->checkpoints.size(); ++k) {
    gates.push_back({.position = placed->checkpoints[k], .forward = placed->passing[k], .width = course.gate_width});
  }
  AddGates(root, mission, gates);
  for (const glm::vec3& cone : placed->cones) AddPenaltyCone(root, cone + glm::vec3(0, kConeDrop, 0));
  if (placed->start) AddStart(root, *placed->start, placed->start_forward);
  if (course.weather_time > 0) AddWeather(root, course.weather_time, placed->checkpoints.front());
}

}  // namespace

void RegisterMissionObjects(platform::World& world) {
  for (std::size_t number = 0; number < MissionCourses().size(); ++number) {
    world.resources().AddTemplate(FactoryMission::kTemplatePrefix + std::to_string(number),
                                  [number](Object& root) { BuildMission(root, number); });
  }
}

}  // namespace talvyn::content
