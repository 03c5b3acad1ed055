#pragma once
// The wheel offset and ride height panels of the upgrade screen: a card of sliders, each bound to one stored
// placement of the garage car, that moves the car's wheels as it slides.

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn::content {

enum class PlacementPanel { kWheelOffset, kRideHeight };

// Builds the panel's card under `page`, hidden; the upgrade screen shows it with its point.
platform::Object& BuildPlacementPanel(platform::World& world, platform::Object& page, PlacementPanel kind);

}  // namespace talvyn::content
