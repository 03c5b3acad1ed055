#pragma once
// The characters of number plates as strokes: the ten digits and the twelve letters that plates use. Each
// glyph is a few polylines in a box one unit wide and one high, y up.

#include <glm/glm.hpp>

#include <vector>

namespace talvyn::content {

using Stroke = std::vector<glm::vec2>;

// The strokes of `character`; none for a character plates do not use.
const std::vector<Stroke>& PlateGlyph(char character);

// The letters a plate's number may carry.
inline constexpr const char* kPlateLetters = "ABEKMHOPCTYX";

}  // namespace talvyn::content
