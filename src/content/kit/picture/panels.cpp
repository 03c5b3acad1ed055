/*
 * Paints a panel in layers from back to front: shadow, dark border, shaded face, then a highlight.
 * The order matters because later layers cover earlier ones; the border, for one, is just the rim
 * of a full dark face that the smaller inner face leaves showing. The layers share one face
 * rectangle, which leaves a pixel of margin and room for the shadow below.
 */
#include "content/kit/picture/panels.h"

#include <cmath>

#include "content/kit/picture/canvas.h"

namespace talvyn::kit {
namespace {

using platform::Color;

constexpr float kPressedDarkening = 0.82f;
constexpr float kShadowAlpha = 0.35f;
constexpr float kRimLight = 0.25f;  // the highlight along the face's top edge, added

Color Scaled(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace

Picture Panel(const PanelStyle& style) {
  Picture picture(style.width, style.height);
  const float w = static_cast<float>(style.width), h = static_cast<float>(style.height);
  const float r = style.corner_radius;
  // Pressed, the face sinks onto its shadow.
  const float lift = style.pressed ? 0.25f * style.shadow : style.shadow;
  const glm::vec2 face_min(1.0f, 1.0f + style.shadow), face_max(w - 1.0f, h - 1.0f);
  // The face keeps its place when pressed and the shadow moves up under it: with a shadow of 4 it
  // sits 4 pixels lower normally and 1 when pressed.
  const glm::vec2 drop(0.0f, -lift);

  if (style.shadow > 0.0f) {
    Draw(picture, Grown(RoundedRect(face_min + drop, face_max + drop, r), 0.5f), Solid({0, 0, 0, kShadowAlpha}));
  }
  const Color face = style.pressed ? Scaled(style.face, kPressedDarkening) : style.face;
  const Color top = Scaled(face, 1.0f + style.shading), bottom = Scaled(face, 1.0f - style.shading);
  const Shape outline = RoundedRect(face_min, face_max, r);
  if (style.border > 0.0f) Draw(picture, outline, Solid(Scaled(face, 0.6f)));
  const Shape inner = Grown(RoundedRect(face_min, face_max, r), -style.border);
  // Lit from above; pressed, the light seems to come from below.
  Draw(picture, inner,
       LinearGradient({0, face_min.y}, {0, face_max.y},
                      {{0, style.pressed ? top : bottom}, {1, style.pressed ? bottom : top}}));
  if (!style.pressed) {
    // The cut-out is lowered by 1.5 and shrunk by 1.5, so the highlight is 3 pixels deep at the
    // top and 1.5 at the sides. The last rectangle keeps only the strip as tall as the corner
    // radius.
    const Shape rim =
        Intersect(Subtract(Grown(RoundedRect(face_min, face_max, r), -style.border),
                           Grown(RoundedRect(face_min, face_max - glm::vec2(0, 1.5f), r), -style.border - 1.5f)),
                  RoundedRect({0, face_max.y - r}, {w, h}));
    Draw(picture, rim, Solid({1, 1, 1, kRimLight}), Blend::kAdd);
  }
  return picture;
}

int PanelSliceBorder(const PanelStyle& style) {
  // The defaults give 18 + 2 + 4 + 1 = 25; the extra pixel covers the clear margin round the face.
  return static_cast<int>(std::ceil(style.corner_radius + style.border + style.shadow)) + 1;
}

}  // namespace talvyn::kit
