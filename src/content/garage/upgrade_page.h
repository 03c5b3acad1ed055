#pragma once
// The garage's car settings page (the upgrade screen): markers over the car's upgrade points, the list of
// the chosen point's parts or wheel sets, the tuning level, and the "need more" window.

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn {
class garage;
}

namespace talvyn::content {

// Fills the page root `page` ("trCarSettings") and makes the scene objects the page works with:
// "garageUpgrades" and "Tuning", which it hands to the hub.
void BuildCarSettingsPage(platform::World& world, platform::Object& page, garage& hub);

}  // namespace talvyn::content
