/*
 * Looks the sky up by name and reads its current time of day.
 */
#include "world/level/level_sky.h"

#include "platform/scene/world.h"
#include "world/sky/sky.h"

namespace talvyn {

std::optional<float> SceneDayTime(platform::World& world) {
  if (auto* sky = world.Find<Sky>("Sky")) return sky->DayTime;
  return std::nullopt;
}

}  // namespace talvyn
