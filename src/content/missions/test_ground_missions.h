#pragma once
// Missions on the test ground's strip, one of each goal: "Factory/FactoryMission0" (a sprint to a speed),
// "Factory/FactoryMission1" (gates against the clock, with cones beside the way) and "Factory/FactoryMission2"
// (a speed to reach before the last gate). Their rows are the first three of assets/missions.json.

namespace platform {
class World;
}

namespace talvyn::content {

void RegisterTestGroundMissions(platform::World& world);

}  // namespace talvyn::content
