#pragma once
// Flat outlines: orientation and triangulation, for caps and road shapes.

#include <glm/glm.hpp>

#include <array>
#include <vector>

namespace talvyn::kit {

// Twice the signed area: positive when the outline runs counter-clockwise (x right, y up).
float SignedArea(const std::vector<glm::vec2>& outline);

// Triangles covering a simple outline (no self-crossings), as index triples into it, by clipping ears.
// Each triple runs the same way round as the outline.
std::vector<std::array<int, 3>> Triangulate(const std::vector<glm::vec2>& outline);

// Length of a closed outline, and the running length at each point (0 at the first).
std::vector<float> RunningLengths(const std::vector<glm::vec2>& points, bool closed);

// The per-segment values (segment k joins point k to k + 1) of a point list once its order is reversed;
// missing values read as 0. A closed list also has the segment from its last point back to its first.
std::vector<int> ReversedSegmentValues(const std::vector<int>& values, int points, bool closed);

}  // namespace talvyn::kit
