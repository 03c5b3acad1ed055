#pragma once
// The six control schemes of the HUD, and the size of each element kind.

#include <glm/glm.hpp>

#include <vector>

#include "world/hud/control_scheme.h"

namespace talvyn::content {

// Canvas units of each element, thumb-sized: the canvas is 720 units tall on every screen.
glm::vec2 HudElementSize(ceType kind);

// 0 wheel and automatic, 1 wheel and gate, 2 buttons and sequential, 3 tilt and automatic (the default),
// 4 buttons and automatic, 5 tilt and sequential.
std::vector<ControlScheme> HudSchemes();

}  // namespace talvyn::content
