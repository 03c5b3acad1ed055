#pragma once
// Rectangles and the geometry the interface hands to the renderer. Screen and canvas positions are pixels
// from the bottom left of the screen, y up.

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/color.h"

namespace platform {

class Material;
class Texture;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: the bottom-left corner

  static Rect FromMinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  glm::vec2 min() const { return {x, y}; }
  glm::vec2 max() const { return {x + width, y + height}; }
  glm::vec2 size() const { return {width, height}; }
  glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included, so a point on the border of two touching rectangles hits both.
  bool Contains(glm::vec2 point) const {
    return point.x >= x && point.y >= y && point.x <= x + width && point.y <= y + height;
  }
  // The overlap; zero-sized when there is none.
  Rect Intersection(const Rect& other) const {
    const glm::vec2 low = glm::max(min(), other.min());
    const glm::vec2 high = glm::max(low, glm::min(max(), other.max()));
    return FromMinMax(low, high);
  }
  // A point given as fractions of the rectangle (0,0 bottom left, 1,1 top right).
  glm::vec2 PointAt(glm::vec2 fraction) const { return min() + fraction * size(); }

  friend bool operator==(const Rect&, const Rect&) = default;
};

// One textured, tinted quad of the interface. Corners run bottom-left, top-left, top-right, bottom-right
// (two may coincide: radial fills draw triangles that way).
struct UiQuad {
  std::array<glm::vec2, 4> position;  // screen pixels
  std::array<glm::vec2, 4> uv;        // texture coordinates, 0,0 at the texture's bottom left
  Color color = kWhite;
  std::string texture;  // the texture's key; empty: plain white
  // A texture held by the quad itself (a raw image's); it takes the place of the key.
  std::shared_ptr<Texture> picture;
  // Drawn through this material in place of the interface's own shader: a picture pass like an image
  // effect's, whose "_MainTex" reads the quad's picture and which fills the quad's rectangle.
  std::shared_ptr<const Material> material;
  Rect clip;  // screen pixels; only used when `clipped`
  bool clipped = false;
};

// What one canvas draws this frame, back to front.
struct DrawList {
  int sortingOrder = 0;
  std::vector<UiQuad> quads;
};

}  // namespace platform
