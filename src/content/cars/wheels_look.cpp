#include "content/cars/wheels_look.h"

#include <algorithm>

#include "content/kit/mesh/wheel.h"

namespace talvyn::content {
namespace {

// The rim's share of the tyre's radius: plain steel wheels wear tall tyres, sporty spokes low ones.
float RimShare(RimStyle style) {
  switch (style) {
    case RimStyle::kSteel:
      return 0.6f;
    case RimStyle::kSpokes:
      return 0.66f;
    case RimStyle::kMesh:
      return 0.7f;
  }
  return 0.64f;
}

}  // namespace

kit::MeshData BuildWheelLook(const CarDimensions& m, const CarLooksRow& row, bool low_detail) {
  kit::WheelShape shape{.radius = m.wheel_radius, .width = m.wheel_width};
  shape.rim_radius = RimShare(row.rims) * m.wheel_radius;
  const float scale = shape.rim_radius / 0.2f;  // the kit's spoke sizes suit a 0.2 m rim
  shape.hub_radius = 0.055f * scale;
  shape.dish = std::min(0.04f, 0.3f * m.wheel_width);
  switch (row.rims) {
    case RimStyle::kSteel:
      shape.spokes = 0;
      shape.hub_radius = 0.4f * shape.rim_radius;  // the cap over the middle
      shape.dish = 0.02f;
      break;
    case RimStyle::kSpokes:
      shape.spokes = std::clamp(row.rim_spokes, 3, 10);
      shape.spoke_width = 0.045f * scale;
      break;
    case RimStyle::kMesh:
      shape.spokes = std::max(row.rim_spokes, 10);
      shape.spoke_width = 0.018f * scale;
      break;
  }
  if (low_detail) {
    shape.segments = 12;
    shape.spokes = 0;
  }
  return kit::BuildWheel(shape);
}

}  // namespace talvyn::content
