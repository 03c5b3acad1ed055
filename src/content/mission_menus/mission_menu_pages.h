#pragma once
// The interface of the two mission menus ("factory" and "drift_garage"): the menu page with the next
// mission's card, its start button and the series' progress bar; the options page; the developer console.
// A menu scene builds its showcase (the objects "Cam", "CamPos" under "CamPivot", and "CarPos") and then
// calls BuildMissionMenu, which adds the mission database, the hub on its object and these pages.

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn::content {

enum class MissionMenuKind { kFactory, kDrift };

void BuildMissionMenu(platform::World& world, platform::Object& canvas, MissionMenuKind kind);

}  // namespace talvyn::content
