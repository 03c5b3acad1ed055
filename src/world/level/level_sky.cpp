#include "world/level/level_sky.h"

#include "platform/scene/world.h"

namespace talvyn {

// The sky is not part of the build yet: a scene has no time of day to hand on.
std::optional<float> SceneDayTime(platform::World&) { return std::nullopt; }

}  // namespace talvyn
