#pragma once
// Everything the missions load by path: the database and clock templates, the mission objects and the two
// mission menu scenes.

namespace platform {
class World;
}

namespace talvyn::content {

void RegisterMissions(platform::World& world);

}  // namespace talvyn::content
