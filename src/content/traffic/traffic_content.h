#pragma once
// The traffic's templates and the plate catalogue: every traffic model in each of its paints, made from the
// body loft with wheels, night lamps, hazard lights and a rear plate, registered as "Traffic/<model><paint>".

#include <string>
#include <vector>

namespace platform {
class World;
}

namespace talvyn::content {

inline constexpr const char* kCarNumbersTemplate = "Traffic/CarNumbers";

// Registers the traffic templates, their shared meshes and materials, and the plate catalogue's template.
void RegisterTraffic(platform::World& world);
// The template paths of every traffic car, for a road's samples.
std::vector<std::string> TrafficTemplatePaths();
// Adds the scene object "CarNumbers" with its plate pictures.
void AddCarNumbers(platform::World& world);

}  // namespace talvyn::content
