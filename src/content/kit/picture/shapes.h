#pragma once
// Shapes as signed distances in pixels (negative inside), which gives every edge its anti-aliasing for free
// and lets icons be built by joining and cutting simple pieces. Coordinates are pixels from the picture's
// bottom-left corner; pixel (x, y) has its centre at (x + 0.5, y + 0.5).

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace talvyn::kit {

struct PixelBox {
  glm::vec2 min{0.0f}, max{0.0f};
};

struct Shape {
  std::function<float(glm::vec2)> distance;  // pixels; negative inside, zero on the edge
  PixelBox bounds;                           // everything inside lies within
};

Shape RoundedRect(glm::vec2 min, glm::vec2 max, float corner_radius = 0.0f);
Shape Circle(glm::vec2 centre, float radius);
// A band `thickness` wide centred on the circle of `radius`.
Shape Ring(glm::vec2 centre, float radius, float thickness);
// A stroke with round ends.
Shape Line(glm::vec2 from, glm::vec2 to, float thickness);
// A filled outline, either way round; it may be concave but should not cross itself.
Shape Polygon(std::vector<glm::vec2> points);

Shape Union(Shape a, Shape b);
Shape Subtract(Shape from, Shape cut);
Shape Intersect(Shape a, Shape b);
// The shape grown outwards (or shrunk, for a negative amount) and so rounded.
Shape Grown(Shape shape, float pixels);
// The shape turned by `degrees` counter-clockwise about `pivot`.
Shape Rotated(Shape shape, glm::vec2 pivot, float degrees);

}  // namespace talvyn::kit
