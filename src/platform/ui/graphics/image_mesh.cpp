/*
 * Builds the quads of an image and appends them to the caller's list, in the same space as the
 * given area. Positions and texture coordinates are cut in step, so a partial fill uncovers part
 * of the picture instead of squeezing it. Sliced gives up to nine quads; Filled gives one trimmed
 * quad or a fan of triangles around the centre. Colour and texture are left for the caller to set.
 */
#include "platform/ui/graphics/image_mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/math/scalar.h"
#include "platform/ui/immediate.h"

namespace platform::image_mesh {
namespace {

glm::vec2 Map(const Rect& from, const Rect& to, glm::vec2 point) {
  // The tiny lower bound avoids dividing by zero when the source rectangle has no width or height.
  const glm::vec2 fraction = (point - from.min()) / glm::max(from.size(), glm::vec2(1e-12f));
  return to.PointAt(fraction);
}

UiQuad QuadOf(const Rect& area, const Rect& uv) { return QuadFor(area, uv); }

// A triangle as a quad whose last two corners coincide.
UiQuad Triangle(const Rect& area, const Rect& uv, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  UiQuad quad;
  quad.position = {a, b, c, c};
  quad.uv = {Map(area, uv, a), Map(area, uv, b), Map(area, uv, c), Map(area, uv, c)};
  return quad;
}

// The edge points of three cuts along one axis: start, the two border lines, end.
std::array<float, 4> Cuts(float start, float length, float low_border, float high_border) {
  // With start 0, length 100 and borders 10 and 20 the cuts are 0, 10, 80 and 100.
  return {start, start + low_border, start + length - high_border, start + length};
}

// Where a ray from the centre at `angle` (radians, counter-clockwise from +x, in the square the rectangle
// is stretched from) leaves the rectangle.
glm::vec2 EdgePoint(const Rect& area, float angle) {
  glm::vec2 direction(std::cos(angle), std::sin(angle));
  // Dividing by the larger component moves the point from the unit circle to the edge of a square.
  // At 45 degrees (0.707, 0.707) becomes (1, 1), which in a 200 by 100 area is centre + (100, 50):
  // the corner, whatever the proportions.
  direction /= std::max(std::abs(direction.x), std::abs(direction.y));
  return area.center() + direction * area.size() * 0.5f;
}

void Radial(const Rect& area, const Rect& uv, int origin, bool clockwise, float amount, std::vector<UiQuad>& quads) {
  // Origins 0..3 point down, right, up, left.
  constexpr float kOriginAngles[] = {-kPi / 2, 0, kPi / 2, kPi};
  const float start = kOriginAngles[std::clamp(origin, 0, 3)];
  // Negative when clockwise. Filled passes amounts strictly between 0 and 1, so the division by
  // `sweep` below is never by zero and the sweep stays under a full turn.
  const float sweep = 2 * kPi * amount * (clockwise ? -1.0f : 1.0f);
  // Break the sweep at the rectangle's corners, so each piece lies along one edge.
  std::vector<float> angles{start};
  // The range of k covers more than a turn either side of each origin. From origin 2 (up),
  // clockwise by 0.25, the sweep runs from 90 to 0 degrees; the corner at 45 lies halfway along,
  // so two triangles result.
  for (int k = -8; k <= 8; ++k) {
    const float corner = kPi / 4 + k * kPi / 2;
    const float along = (corner - start) / sweep;
    if (along > 0 && along < 1) angles.push_back(corner);
  }
  angles.push_back(start + sweep);
  // Corners were gathered in rising order, so a clockwise sweep needs them reversed for
  // neighbouring angles to form the triangles.
  std::sort(angles.begin(), angles.end(), [&](float a, float b) { return clockwise ? a > b : a < b; });
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    quads.push_back(Triangle(area, uv, area.center(), EdgePoint(area, angles[i]), EdgePoint(area, angles[i + 1])));
  }
}

}  // namespace

// Shrinks one side to fit, and the pivot shares out the spare room. A square picture in a 200 by
// 100 area is drawn 100 wide, and a pivot of 0.5 moves it 50 to the right. If either has no size,
// the area is returned unchanged.
Rect PreserveAspect(const Rect& area, glm::vec2 picture_size, glm::vec2 pivot) {
  if (picture_size.x <= 0 || picture_size.y <= 0 || area.width <= 0 || area.height <= 0) return area;
  const float picture_aspect = picture_size.y / picture_size.x;
  const float area_aspect = area.height / area.width;
  Rect drawn = area;
  if (picture_aspect > area_aspect) {
    drawn.width = area.height / picture_aspect;
    drawn.x += pivot.x * (area.width - drawn.width);
  } else {
    drawn.height = area.width * picture_aspect;
    drawn.y += pivot.y * (area.height - drawn.height);
  }
  return drawn;
}

void Simple(const Rect& area, const Rect& uv, std::vector<UiQuad>& quads) { quads.push_back(QuadOf(area, uv)); }

void Sliced(const Rect& area, const Rect& uv, glm::vec4 border, glm::vec4 uv_border, bool fill_center,
            std::vector<UiQuad>& quads) {
  const glm::vec2 border_total(border.x + border.z, border.y + border.w);
  glm::vec2 shrink(1);
  // Borders too big for the area shrink together. Borders of 20 and 40 in a width of 30 are halved
  // to 10 and 20, leaving no middle. The texture cuts below are not shrunk, so corners get smaller
  // but are not cropped.
  if (border_total.x > area.width && border_total.x > 0) shrink.x = area.width / border_total.x;
  if (border_total.y > area.height && border_total.y > 0) shrink.y = area.height / border_total.y;
  const auto xs = Cuts(area.x, area.width, border.x * shrink.x, border.z * shrink.x);
  const auto ys = Cuts(area.y, area.height, border.y * shrink.y, border.w * shrink.y);
  const auto us = Cuts(uv.x, uv.width, uv_border.x * uv.width, uv_border.z * uv.width);
  const auto vs = Cuts(uv.y, uv.height, uv_border.y * uv.height, uv_border.w * uv.height);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (!fill_center && row == 1 && column == 1) continue;
      const Rect part = Rect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
      // Drops the empty parts left by zero borders or a collapsed middle. With no borders at all
      // only the centre remains.
      if (part.width <= 0 || part.height <= 0) continue;
      quads.push_back(QuadOf(part, Rect::FromMinMax({us[column], vs[row]}, {us[column + 1], vs[row + 1]})));
    }
  }
}

void Filled(const Rect& area, const Rect& uv, FillMethod method, int origin, bool clockwise, float amount,
            std::vector<UiQuad>& quads) {
  amount = Clamp01(amount);
  if (amount <= 0) return;
  if (method == FillMethod::kRadial360) {
    // A full circle is just the plain quad, which also keeps Radial to partial sweeps.
    if (amount >= 1) return Simple(area, uv, quads);
    return Radial(area, uv, origin, clockwise, amount, quads);
  }
  // Every method other than horizontal is filled vertically here. The pointer pairs below let one
  // piece of arithmetic serve either axis.
  const int axis = method == FillMethod::kHorizontal ? 0 : 1;
  Rect shown = area;
  Rect shown_uv = uv;
  float* position[2] = {&shown.x, &shown.y};
  float* size[2] = {&shown.width, &shown.height};
  float* uv_position[2] = {&shown_uv.x, &shown_uv.y};
  float* uv_size[2] = {&shown_uv.width, &shown_uv.height};
  // The start is shifted while the size is still the full one, then the size is cut. For x = 0,
  // width 200 and amount 0.25 from the far end, x becomes 150 and the width 50; a uv of 0 to 1
  // likewise becomes 0.75 to 1.
  const bool from_far_end = origin == 1;
  if (from_far_end) {
    *position[axis] += *size[axis] * (1 - amount);
    *uv_position[axis] += *uv_size[axis] * (1 - amount);
  }
  *size[axis] *= amount;
  *uv_size[axis] *= amount;
  quads.push_back(QuadOf(shown, shown_uv));
}

}  // namespace platform::image_mesh
