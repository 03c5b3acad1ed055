#include "content/kit/mesh/road_sections.h"

#include <algorithm>

#include "content/kit/mesh/polygon.h"

namespace talvyn::kit {
namespace {

constexpr float kKerbChamfer = 0.02f;    // m, the rounded-off top edges
constexpr float kRailDepth = 0.3f;       // m, the beam top to bottom
constexpr float kRailThickness = 0.08f;  // m, including the beam's fold

}  // namespace

SweepShape Carriageway(float half_width, float crown) {
  return {.points = {{-half_width, 0.0f}, {0.0f, crown}, {half_width, 0.0f}}, .u = {0.0f, 0.5f, 1.0f}};
}

SweepShape Kerb(float offset, float width, float height) {
  const float c = std::min(kKerbChamfer, 0.5f * std::min(width, height));
  return {.points = {{offset, 0.0f},
                     {offset, height - c},
                     {offset + c, height},
                     {offset + width - c, height},
                     {offset + width, height - c},
                     {offset + width, 0.0f}},
          .crease_degrees = 40.0f};
}

SweepShape Verge(float offset, float width, float drop) {
  // A middle point lets the bank roll off rather than fold.
  return {.points = {{offset, 0.0f}, {offset + 0.4f * width, -0.25f * drop}, {offset + width, -drop}},
          .u = {0.0f, 0.4f * width, width}};
}

SweepShape GuardRail(float offset, float height) {
  const float top = height + 0.5f * kRailDepth, bottom = height - 0.5f * kRailDepth;
  const float face = offset - 0.5f * kRailThickness, back = offset + 0.5f * kRailThickness;
  // A folded beam: the face bulges towards the road twice, with a groove between.
  return {.points = {{face, top}, {face + 0.6f * kRailThickness, height}, {face, bottom}, {back, bottom}, {back, top}},
          .closed = true,
          .capped = true,
          .crease_degrees = 30.0f};
}

SweepShape Mirrored(SweepShape shape) {
  for (glm::vec2& p : shape.points) p.x = -p.x;
  std::reverse(shape.points.begin(), shape.points.end());
  // u ran from the road outwards on the right; on the left it still runs outwards, now leftwards, so the
  // values stay with their points.
  std::reverse(shape.u.begin(), shape.u.end());
  shape.materials = ReversedSegmentValues(shape.materials, static_cast<int>(shape.points.size()), shape.closed);
  return shape;
}

}  // namespace talvyn::kit
