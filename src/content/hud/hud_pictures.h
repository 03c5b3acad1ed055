#pragma once
// The pictures of the touch HUD's elements, drawn from the kit's shapes: a dark, see-through face with a
// light rim and a white symbol, so that each reads over the sky, the road and the forest, and the HUD's green
// tint shows the pressed state.

#include <memory>

namespace platform {
struct Sprite;
class World;
}  // namespace platform

namespace talvyn::content {

enum class HudPicture {
  kAccelerator,
  kBrake,
  kHandbrake,
  kWheel,
  kGearUp,
  kGearDown,
  kGate,
  kGateHandle,
  kCamera,
  kLight,
  kExit,
  kKey,
  kEvacuate,
  kLeft,
  kRight,
  kChat,
  kChatFill,
  kCarExit,
  kCarEnter,
};

// The picture's sprite, drawn and registered the first time; `size` is its element's size in canvas units.
std::shared_ptr<const platform::Sprite> HudSprite(platform::World& world, HudPicture picture, float width,
                                                  float height);

}  // namespace talvyn::content
