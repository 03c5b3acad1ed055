/*
 * Builds shapes as closures that return a signed distance, each paired with a box around the
 * shape. The combining functions take shapes by value, move their closures into a new one and work
 * out the new box, so a compound shape is a tree that is walked for each point asked about. The
 * box has to enclose the whole inside but may be larger than needed.
 */
#include "content/kit/picture/shapes.h"

#include <algorithm>
#include <utility>

#include "platform/math/scalar.h"

namespace talvyn::kit {
namespace {

PixelBox Around(glm::vec2 centre, float radius) { return {centre - glm::vec2(radius), centre + glm::vec2(radius)}; }

PixelBox Joined(const PixelBox& a, const PixelBox& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  // The clamp makes points beyond an end measure to that end, which gives strokes their round
  // caps. A segment of zero length measures to a, so a Line between equal points is a dot.
  const float along = glm::dot(ab, ab) > 0.0f ? platform::Clamp01(glm::dot(p - a, ab) / glm::dot(ab, ab)) : 0.0f;
  return glm::distance(p, a + ab * along);
}

}  // namespace

Shape RoundedRect(glm::vec2 min, glm::vec2 max, float corner_radius) {
  const glm::vec2 centre = 0.5f * (min + max), half = 0.5f * (max - min);
  // The radius is held to half the shorter side: a 10 by 4 box asked for 18 gets 2 and becomes a
  // pill.
  const float r = std::min({corner_radius, half.x, half.y});
  return {[=](glm::vec2 p) {
            const glm::vec2 q = glm::abs(p - centre) - half + glm::vec2(r);
            // The first term measures outside the box left after taking r off each side, the
            // second inside it. For that pill, the middle of the right edge has q = (2, 0) and
            // gives 2 + 0 - 2 = 0, and the centre gives -2.
            return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
          },
          {min, max}};
}

Shape Circle(glm::vec2 centre, float radius) {
  return {[=](glm::vec2 p) { return glm::distance(p, centre) - radius; }, Around(centre, radius)};
}

Shape Ring(glm::vec2 centre, float radius, float thickness) {
  const float half = 0.5f * thickness;
  // For radius 10 and thickness 4, a point 11 from the centre gives 1 - 2 = -1, inside, and one at
  // 12 gives 0.
  return {[=](glm::vec2 p) { return std::abs(glm::distance(p, centre) - radius) - half; },
          Around(centre, radius + half)};
}

Shape Line(glm::vec2 from, glm::vec2 to, float thickness) {
  const float half = 0.5f * thickness;
  return {[=](glm::vec2 p) { return SegmentDistance(p, from, to) - half; },
          {glm::min(from, to) - glm::vec2(half), glm::max(from, to) + glm::vec2(half)}};
}

Shape Polygon(std::vector<glm::vec2> points) {
  if (points.empty()) return {[](glm::vec2) { return 1e30f; }, {}};  // covers nothing
  PixelBox bounds{points.front(), points.front()};
  for (const glm::vec2& p : points) bounds = Joined(bounds, {p, p});
  return {[points = std::move(points)](glm::vec2 p) {
            float nearest = 1e30f;
            bool inside = false;
            // Starting j at the last point adds the closing edge. In the crossing test an edge
            // counts only if its ends lie on different sides of p.y, so level edges are skipped
            // and the division by b.y - a.y is never by zero.
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
              const glm::vec2 a = points[j], b = points[i];
              nearest = std::min(nearest, SegmentDistance(p, a, b));
              // Even-odd crossing test along +x.
              if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (b.x - a.x) * (p.y - a.y) / (b.y - a.y)) inside = !inside;
            }
            return inside ? -nearest : nearest;
          },
          bounds};
}

Shape Union(Shape a, Shape b) {
  const PixelBox bounds = Joined(a.bounds, b.bounds);
  return {[a = std::move(a.distance), b = std::move(b.distance)](glm::vec2 p) { return std::min(a(p), b(p)); }, bounds};
}

Shape Subtract(Shape from, Shape cut) {
  const PixelBox bounds = from.bounds;
  // Negating b turns the cut inside out, so this keeps what is in a and outside b. Near corners
  // made this way the value can fall short of the true distance, so growing the result does not
  // round them.
  return {[a = std::move(from.distance), b = std::move(cut.distance)](glm::vec2 p) { return std::max(a(p), -b(p)); },
          bounds};
}

Shape Intersect(Shape a, Shape b) {
  // Boxes that do not overlap give a min above the max: 0..4 and 6..9 become 6..4.
  const PixelBox bounds{glm::max(a.bounds.min, b.bounds.min), glm::min(a.bounds.max, b.bounds.max)};
  return {[a = std::move(a.distance), b = std::move(b.distance)](glm::vec2 p) { return std::max(a(p), b(p)); }, bounds};
}

Shape Grown(Shape shape, float pixels) {
  const PixelBox bounds{shape.bounds.min - glm::vec2(pixels), shape.bounds.max + glm::vec2(pixels)};
  return {[d = std::move(shape.distance), pixels](glm::vec2 p) { return d(p) - pixels; }, bounds};
}

Shape Rotated(Shape shape, glm::vec2 pivot, float degrees) {
  const float c = std::cos(degrees * platform::kDegToRad), s = std::sin(degrees * platform::kDegToRad);
  // The bounds turn as a box: their corners' reach about the pivot.
  PixelBox bounds{glm::vec2(1e30f), glm::vec2(-1e30f)};
  // The box starts inside out, so the first corner replaces it.
  for (const glm::vec2& corner : {shape.bounds.min, shape.bounds.max, glm::vec2(shape.bounds.min.x, shape.bounds.max.y),
                                  glm::vec2(shape.bounds.max.x, shape.bounds.min.y)}) {
    const glm::vec2 d = corner - pivot;
    const glm::vec2 turned = pivot + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    bounds = Joined(bounds, {turned, turned});
  }
  return {[d = std::move(shape.distance), pivot, c, s](glm::vec2 p) {
            const glm::vec2 q = p - pivot;  // turned back by the angle
            // The point turns backwards instead of the shape turning forwards. At 90 degrees, (0,
            // 1) from the pivot is looked up at (1, 0), which is the point that the turn carries
            // there.
            return d(pivot + glm::vec2(c * q.x + s * q.y, -s * q.x + c * q.y));
          },
          bounds};
}

}  // namespace talvyn::kit
