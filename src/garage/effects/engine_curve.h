#pragma once
// Reshaping an engine curve by breakpoints set along its rpm range.

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace talvyn {

// Scales each (rpm, N·m) point of `curve` by the factor pair (x rpm, y torque) read off `breakpoints`
// (x, y factors; z percent of the curve's top rpm, rising) at the point's percent of the top rpm, the top
// read anew for each point. `install` multiplies; otherwise it divides. A point outside the breakpoints'
// range keeps its values.
void ScaleEngineCurve(std::vector<glm::vec2>& curve, std::span<const glm::vec3> breakpoints, bool install);

}  // namespace talvyn
