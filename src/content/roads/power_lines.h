#pragma once
// A power line beside a highway: lattice towers a span apart, following the road at a field's width from it,
// with three wires hung from each tower to the next.

namespace platform {
class World;
}

namespace talvyn::content {

struct Highway;

// `side`: +1 on the road's right, -1 on its left.
void AddPowerLine(platform::World& world, const Highway& highway, float side);

}  // namespace talvyn::content
