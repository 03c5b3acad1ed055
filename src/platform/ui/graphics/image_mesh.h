#pragma once
// The quads of an image's drawing modes, in its rectangle's space, as pure functions of the rectangle.

#include <glm/glm.hpp>

#include <vector>

#include "platform/ui/geometry.h"

namespace platform::image_mesh {

enum class FillMethod { kHorizontal, kVertical, kRadial360 };

// The part of `area` a picture of this size fills when it keeps its aspect, placed by the pivot along the
// axis it does not fill.
Rect PreserveAspect(const Rect& area, glm::vec2 picture_size, glm::vec2 pivot);

void Simple(const Rect& area, const Rect& uv, std::vector<UiQuad>& quads);

// Nine parts: the corners keep their size, the edges stretch one way, the centre both. `border` is in
// canvas units (left, bottom, right, top) and shrinks evenly when the rectangle is smaller than it;
// `uv_border` is the same border as fractions of the sprite.
void Sliced(const Rect& area, const Rect& uv, glm::vec4 border, glm::vec4 uv_border, bool fill_center,
            std::vector<UiQuad>& quads);

// The `amount` (0..1) of the picture shown. Origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
// radial 0 bottom, 1 right, 2 top, 3 left, sweeping clockwise or not from there.
void Filled(const Rect& area, const Rect& uv, FillMethod method, int origin, bool clockwise, float amount,
            std::vector<UiQuad>& quads);

}  // namespace platform::image_mesh
