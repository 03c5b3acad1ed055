#pragma once
// The pieces the decal pictures are drawn from, as shapes in any unit (metres on a body, pixels on a flat
// picture): words in the number-plate letters, tribal blades, flame tongues and roundels.

#include <glm/glm.hpp>

#include <string_view>

#include "content/kit/picture/shapes.h"
#include "platform/math/color.h"

namespace talvyn::content {

// `text` set from `origin` (its bottom left), letters `height` tall, strokes `thickness` wide.
kit::Shape Lettering(std::string_view text, glm::vec2 origin, float height, float thickness);
// The width that Lettering takes for `text`.
float LetteringWidth(std::string_view text, float height);

// A curved blade with a pointed tail, along a bent spine from `from` to `to`, `width` at its thickest;
// `bend` lifts the spine's middle, as a share of its length.
kit::Shape Blade(glm::vec2 from, glm::vec2 to, float width, float bend);

// Flames licking from x = 0 towards +x across a band of `height` (y 0 up), `reach` long at their longest:
// how far inside the flames a point lies (negative outside), in the point's unit.
float FlameDepth(glm::vec2 p, float height, float reach);
// The flames' colour at `share` of their reach: yellow at the root through orange to red at the tips.
platform::Color FlameColour(float share);

// How much of a texel `texel` wide a shape covers at a signed distance `distance`.
float Coverage(float distance, float texel);

}  // namespace talvyn::content
