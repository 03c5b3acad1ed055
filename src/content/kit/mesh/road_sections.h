#pragma once
// Cross-sections for sweeping along a road's course: the carriageway, kerbs, verges and rails. Each is given
// for the road's right-hand side, `offset` metres out from the centre line; Mirrored() makes the left one.

#include "content/kit/mesh/extrude.h"

namespace talvyn::kit {

// The carriageway from edge to edge, crowned in the middle so that rain runs off. u is 0..1 across.
SweepShape Carriageway(float half_width, float crown = 0.05f);

// A kerb from the road's edge: a face towards the road, a top with chamfered edges and a back.
SweepShape Kerb(float offset, float width = 0.15f, float height = 0.12f);

// Ground falling away from the road's edge: `drop` metres lower at `width` metres out.
SweepShape Verge(float offset, float width = 3.0f, float drop = 0.4f);

// A closed guard-rail beam on its posts' line, its middle at `height`, capped at the ends.
SweepShape GuardRail(float offset, float height = 0.7f);

// The same section on the other side of the road: x turned over and the points' order reversed, so the
// faces still look the same way (up and out) and u runs the same way round.
SweepShape Mirrored(SweepShape shape);

}  // namespace talvyn::kit
