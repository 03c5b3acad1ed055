#pragma once
// The tiling pictures of the garage backgrounds, made on first use and shared: "Backgrounds/Textures/" +
// the name.

#include <memory>
#include <string_view>

namespace platform {
class Texture;
class World;
}  // namespace platform

namespace talvyn::content::backgrounds {

// "workshop_floor" (sealed concrete in large tiles), "paving" (light stone setts), "sand", "asphalt",
// "concrete" (a cast pad with joints and tyre marks), "paddock" (smooth even asphalt), "grass", "cobbles" (dark
// granite setts), "brick" (a red brick wall 4 m high), and facade bays with one window each: "brick_windows",
// "plaster_windows" (white, for the material's colour to tint) and "arcade" (a shop window between pilasters).
std::shared_ptr<platform::Texture> BackgroundPicture(platform::World& world, std::string_view name);

}  // namespace talvyn::content::backgrounds
