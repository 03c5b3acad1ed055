#pragma once
// The on-screen handle of the room maps' locks: its template "GUI/screenHandle" (a round button with a padlock
// and the caption of what a tap does), and the canvas object "screenHandles" that the handles gather under.

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn::content::room_games {

// Registers the template and puts "screenHandles" on `canvas`, over the HUD and under the pages.
void AddLockHandles(platform::World& world, platform::Object& canvas);

}  // namespace talvyn::content::room_games
