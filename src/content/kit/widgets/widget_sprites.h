#pragma once
// The pictures the kit's widgets are drawn with, made on first use and kept among the world's textures:
// rounded faces that stretch by nine-slice, in the palette's colours, each with a pressed-in variant, and the
// icons.

#include <memory>

#include "content/kit/picture/icons.h"

namespace platform {
class World;
struct Sprite;
}  // namespace platform

namespace talvyn::kit {

enum class Face {
  kPanel,   // a page's backdrop
  kRaised,  // a plain button, a row, a track
  kAccent,  // the main action, a switch that is on, a filled track
  kField,   // where the player types
  kKnob,    // a slider's or a switch's handle
};

std::shared_ptr<const platform::Sprite> FaceSprite(platform::World& world, Face face, bool pressed = false);
std::shared_ptr<const platform::Sprite> IconSprite(platform::World& world, IconKind kind);

}  // namespace talvyn::kit
