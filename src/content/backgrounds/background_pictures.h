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
// "concrete" (a cast pad with joints and tyre marks), "paddock" (smooth even asphalt), "grass".
std::shared_ptr<platform::Texture> BackgroundPicture(platform::World& world, std::string_view name);

}  // namespace talvyn::content::backgrounds
