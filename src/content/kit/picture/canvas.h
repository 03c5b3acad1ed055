#pragma once
// Drawing shapes into a picture, with anti-aliased edges and a choice of how new colour meets the old.

#include "content/kit/picture/paint.h"
#include "content/kit/picture/picture.h"
#include "content/kit/picture/shapes.h"

namespace talvyn::kit {

enum class Blend {
  kOver,      // the paint laid over what is there, by its alpha (straight, not premultiplied)
  kAdd,       // the paint's colour, times its alpha, added: glows and highlights
  kMultiply,  // what is there darkened by the paint's colour: shading, dirt, tint
  kReplace,   // the paint written as it is, alpha too (cut-outs)
};

// One colour brought onto another, `coverage` (0..1) being how much of the pixel the shape covers.
platform::Color BlendColour(const platform::Color& below, const platform::Color& paint, float coverage, Blend blend);

// Every pixel whose centre the shape covers, with a one-pixel ramp across its edge.
void Draw(Picture& picture, const Shape& shape, const Paint& paint, Blend blend = Blend::kOver);
// The whole picture.
void Fill(Picture& picture, const Paint& paint, Blend blend = Blend::kOver);

}  // namespace talvyn::kit
