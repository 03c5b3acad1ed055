#pragma once
// The upgrade window of the highways: a column along the left of the screen that lists the parts the level
// offers, held by the scene's message window and shown while the car stands in an upgrade zone; with the
// template of its buttons and their two sounds.

namespace platform {
class World;
}  // namespace platform

namespace talvyn::content {

// Registers "GUI/UpgradeButton", "GUI/Sounds/upgrade" and "GUI/Sounds/error".
void RegisterUpgradeWindow(platform::World& world);

// Builds the window, hidden, into the scene's message window ("MessageSystem"), which must stand already;
// registers the above on first use.
void PlaceUpgradeWindow(platform::World& world);

}  // namespace talvyn::content
