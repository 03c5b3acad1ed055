#pragma once
// The road itself, in stretches a few hundred metres long: the crowned carriageway with its verges, and the
// painted lines on it.

#include "content/kit/mesh/mesh_data.h"
#include "platform/math/color.h"

namespace talvyn::content {

struct Highway;

// How much brighter than a row's grass colour the land is tinted: the grass picture itself is a dark green.
inline constexpr float kGrassBrightening = 1.6f;
platform::Color GrassTint(const platform::Color& grass);

inline constexpr int kAsphaltSubmesh = 0;
inline constexpr int kGravelSubmesh = 1;  // the shoulders
inline constexpr int kVergeSubmesh = 2;   // the grass beyond them
kit::MeshData RoadStretch(const Highway& highway, float s0, float s1);
// The edge lines and the lines between the lanes, as flat strips just above the asphalt.
kit::MeshData MarkingStretch(const Highway& highway, float s0, float s1);

// The asphalt's height above the centre line's at `across` metres from it (the crown falls to the edges).
float CrownAt(const Highway& highway, float across);

}  // namespace talvyn::content
