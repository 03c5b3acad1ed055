#pragma once
// The room games' part of the HUD: the bonus text "txtBonus", which flashes stars won high in the middle of the
// screen, and the start-light board "RaceLights" above it.

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn::content {

void PlaceRaceHud(platform::World& world, platform::Object& hud);

}  // namespace talvyn::content
