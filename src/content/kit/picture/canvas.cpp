/*
 * Paints shapes into a picture pixel by pixel. Draw turns a shape's signed distance into coverage,
 * Fill uses full coverage everywhere, and both go through Apply, which samples the paint at the
 * pixel's centre and stores what BlendColour returns. Each call blends onto the result of earlier
 * ones, so drawing order matters.
 */
#include "content/kit/picture/canvas.h"

#include "platform/math/scalar.h"

namespace talvyn::kit {
namespace {

using platform::Color;

void Apply(Picture& picture, int x, int y, const Paint& paint, float coverage, Blend blend) {
  const glm::vec2 centre(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
  platform::Color32& pixel = picture.At(x, y);
  pixel = platform::ToColor32(BlendColour(platform::ToColor(pixel), paint(centre), coverage, blend));
}

}  // namespace

Color BlendColour(const Color& below, const Color& paint, float coverage, Blend blend) {
  const float a = platform::Clamp01(paint.a * coverage);
  switch (blend) {
    case Blend::kOver: {
      // Paint at alpha 0.5 over a pixel of alpha 0.5 gives 0.75, with the colours mixed 2 to 1 in
      // the paint's favour. Dividing by out_a keeps the colour straight, and a fully clear result
      // returns early to avoid dividing by 0.
      const float out_a = a + below.a * (1.0f - a);
      if (out_a <= 0.0f) return platform::kClear;
      const auto mix = [&](float s, float d) { return (s * a + d * below.a * (1.0f - a)) / out_a; };
      return {mix(paint.r, below.r), mix(paint.g, below.g), mix(paint.b, below.b), out_a};
    }
    case Blend::kAdd:
      return {std::min(1.0f, below.r + paint.r * a), std::min(1.0f, below.g + paint.g * a),
              std::min(1.0f, below.b + paint.b * a), std::min(1.0f, below.a + a)};
    case Blend::kMultiply:
      // Alpha fades the factor towards 1: black at a = 0.25 leaves 75% of the colour. The pixel's
      // own alpha stays.
      return {below.r * platform::Lerp(1.0f, paint.r, a), below.g * platform::Lerp(1.0f, paint.g, a),
              below.b * platform::Lerp(1.0f, paint.b, a), below.a};
    case Blend::kReplace:
      // Only coverage counts here, so paint with alpha 0 can cut a hole.
      return platform::Lerp(below, paint, platform::Clamp01(coverage));
  }
  return below;
}

void Draw(Picture& picture, const Shape& shape, const Paint& paint, Blend blend) {
  // One pixel of margin for the edge's ramp.
  const int x0 = std::max(0, static_cast<int>(std::floor(shape.bounds.min.x)) - 1);
  // Clamping to the picture leaves an empty range, and so no work, for a shape wholly outside.
  const int y0 = std::max(0, static_cast<int>(std::floor(shape.bounds.min.y)) - 1);
  const int x1 = std::min(picture.width - 1, static_cast<int>(std::ceil(shape.bounds.max.x)) + 1);
  const int y1 = std::min(picture.height - 1, static_cast<int>(std::ceil(shape.bounds.max.y)) + 1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      // Distance is in pixels and negative inside: -0.5 or less gives 1, the edge itself 0.5, and
      // 0.5 or more gives 0.
      const float coverage =
          platform::Clamp01(0.5f - shape.distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
      if (coverage > 0.0f) Apply(picture, x, y, paint, coverage, blend);
    }
  }
}

void Fill(Picture& picture, const Paint& paint, Blend blend) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) Apply(picture, x, y, paint, 1.0f, blend);
  }
}

}  // namespace talvyn::kit
