#pragma once
// The scenes of the two mission menus, "factory" and "drift_garage": the garage hall as a plain showcase that
// the camera orbits, and the menu's interface. A scene of its own (a factory yard, a drift arena) takes the
// hall's place by registering its scene under the same name after these, building its showcase objects and
// calling BuildMissionMenu.

namespace platform {
class World;
}

namespace talvyn::content {

inline constexpr const char* kFactorySceneName = "factory";
inline constexpr const char* kDriftGarageSceneName = "drift_garage";

void RegisterMissionMenuScenes(platform::World& world);

}  // namespace talvyn::content
