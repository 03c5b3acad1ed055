#pragma once
// The garage hall's own service panel until the garage's pages come: the menus' theme button, the language
// button, and the button that opens the developer console's page.

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn::content {

void AddHallServices(platform::World& world, platform::Object& canvas);

}  // namespace talvyn::content
