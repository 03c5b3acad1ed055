#pragma once
// A whole texture in a rectangle, or the part of it that `uvRect` picks, tinted by the colour: pictures
// made or downloaded at run time (part pictures, avatars), which are no sprites of the game's assets.

#include <memory>

#include "platform/ui/graphics/graphic.h"

namespace platform {

class Texture;

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;  // none: a plain coloured rectangle
  Rect uvRect{0, 0, 1, 1};           // texture coordinates, from the bottom left

  // Sizes the rectangle to the texture's pixels in `uvRect`.
  void SetNativeSize();

  void PopulateMesh(std::vector<UiQuad>& quads) const override;
  glm::vec2 preferredSize() const override;
};

}  // namespace platform
