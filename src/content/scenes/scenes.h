#pragma once
// The game's scenes by name, and the builders that make them.

namespace platform {
class World;
}

namespace talvyn::content {

// The scene a starting game opens: it settles the graphics quality on the first run and goes on to the garage.
inline constexpr const char* kStartSceneName = "start";
void BuildStartScene(platform::World& world);

// The garage, the game's hub: the car on its stand, the menu pages and the background.
inline constexpr const char* kGarageSceneName = "garage";
void BuildGarageScene(platform::World& world);

// A test scene beside the showcase: the shared services that no scene of the game offers a control for yet
// (the message window, the help bubble, a stored toggle and a stored choice), on a page of buttons.
inline constexpr const char* kServicesSceneName = "services";
void BuildServicesScene(platform::World& world);

}  // namespace talvyn::content
