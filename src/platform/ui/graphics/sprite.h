#pragma once
// A picture cut from a texture: its part of the texture, the borders a sliced image keeps unstretched,
// and how to read its alpha for hit tests.

#include <glm/glm.hpp>

#include <functional>
#include <string>

#include "platform/ui/geometry.h"

namespace platform {

struct Sprite {
  std::string texture;        // the texture's key
  glm::vec2 textureSize{0};   // px
  Rect rect;                  // px: the sprite's part of the texture, from its bottom left
  glm::vec4 border{0};        // px: left, bottom, right, top
  float pixelsPerUnit = 100;  // 100 draws one sprite pixel per canvas unit
  // The texture's alpha (0..1) at a texture coordinate; empty: opaque everywhere.
  std::function<float(glm::vec2 uv)> alphaAt;

  // The sprite's part of the texture in texture coordinates; the whole texture without a size.
  Rect uvRect() const {
    if (textureSize.x <= 0 || textureSize.y <= 0) return {0, 0, 1, 1};
    return {rect.x / textureSize.x, rect.y / textureSize.y, rect.width / textureSize.x, rect.height / textureSize.y};
  }
  // Canvas units per sprite pixel.
  float unitsPerPixel() const { return pixelsPerUnit > 0 ? 100 / pixelsPerUnit : 1; }
  glm::vec2 size() const { return rect.size() * unitsPerPixel(); }
};

}  // namespace platform
