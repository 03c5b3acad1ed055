#pragma once
// The templates every mission level loads: "Factory/FactoryDatabase" (the mission rows of assets/missions.json
// and the checkpoint and cone sounds) and "Factory/MissionMeasure" (the clock's card under the HUD's top row).

namespace platform {
class World;
}

namespace talvyn::content {

void RegisterMissionTemplates(platform::World& world);

}  // namespace talvyn::content
