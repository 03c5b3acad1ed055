#pragma once
// A road wheel: tyre with rounded shoulders and bulging sidewalls, a rim with a dished face, and spokes.
// The axle is the x axis and the outer face looks along +x; mirror it for the other side of the car.

#include "content/kit/mesh/mesh_data.h"

namespace talvyn::kit {

struct WheelShape {
  float radius = 0.31f;           // m, the tyre's tread
  float width = 0.2f;             // m, the tyre's tread width
  float rim_radius = 0.2f;        // m, where the tyre sits on the rim
  float sidewall_bulge = 0.012f;  // m, how far the sidewalls swell past the tread's width
  int spokes = 5;
  float spoke_width = 0.045f;  // m
  float hub_radius = 0.055f;   // m
  float dish = 0.04f;          // m, how far the rim's face sits in from the tyre's outer side
  int segments = 40;           // round the axle
};

// Submeshes of a built wheel.
inline constexpr int kWheelTyre = 0;
inline constexpr int kWheelRim = 1;

MeshData BuildWheel(const WheelShape& shape);

}  // namespace talvyn::kit
