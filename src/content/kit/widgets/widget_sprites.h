#pragma once
// The pictures the kit's widgets are drawn with, made on first use and kept among the world's textures:
// rounded faces that stretch by nine-slice, in the palette's colours, each with a pressed-in variant, and the
// icons.

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>

#include "content/kit/picture/icons.h"
#include "content/kit/picture/picture.h"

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

// A picture drawn by code and kept among the world's textures under `key`, at two pixels a canvas unit: its
// sprite is registered the first time and loaded from then on. The picture is painted only when something
// first draws it, so that the pictures of hidden elements (other control schemes, pages not opened) take no
// memory; `size` (px) is what `draw` paints, known beforehand for the sprite. `border` is the nine-slice
// inset, px.
std::shared_ptr<const platform::Sprite> SharedSprite(platform::World& world, const std::string& key, glm::ivec2 size,
                                                     std::function<Picture()> draw, float border = 0);

}  // namespace talvyn::kit
