#pragma once
// The HUD's small formulas: the elements' fade, the steering wheel's finger angle and the H-pattern gate's
// cells and slots.

#include <glm/glm.hpp>

#include <optional>

namespace talvyn::hud {

// The alpha of an element `t` seconds into its fade cycle: it fades in over a second, holds for half a second
// and settles to about `transparency` by 3 s; from then on the element keeps its colour (no value).
std::optional<float> FadeAlpha(float t, float transparency);

// Degrees, 0..180, between the screen's up direction and the way from `centre` to `finger`.
float FingerAngle(glm::vec2 centre, glm::vec2 finger);

// Gears are numbered as the drivetrain's: 0 reverse, 1 neutral, 2 to 6 the first to fifth gear.
inline constexpr int kNoGear = -1;
// The gear of the gate's cell under a point given as fractions of the gate picture; kNoGear between cells and
// on the left and right of the middle row.
int GateCell(glm::vec2 p);
// Where the handle goes while dragged to `p` (fractions of the picture): into the nearest slot, or along the
// neutral row between them. `half` is half the slots' spacing, in the gate's units.
glm::vec2 GateSlot(glm::vec2 p, glm::vec2 half);
// The cell of `gear` as -1, 0 or 1 across and up from the centre; neutral and unknown gears at the centre.
glm::vec2 GearRestCell(int gear);

}  // namespace talvyn::hud
