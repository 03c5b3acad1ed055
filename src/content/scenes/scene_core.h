#pragma once
// The pieces every scene of the game carries: the interface canvas with its scaler, the message window, the
// help bubble, the screen fader on its own canvas above everything, the colour themes, the graphics settings,
// and the run-wide log and rewarded-video service (which keep themselves across scene loads).

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn::content {

// Builds the shared pieces and hands back the canvas, "Canvas", for the scene's own pages.
platform::Object& BuildSceneCore(platform::World& world);

}  // namespace talvyn::content
