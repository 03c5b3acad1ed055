#pragma once
// Smooth noise for flicker, sway and waves.

namespace platform {

// 2D Perlin noise in 0..1: 0.5 on every whole-number point, changing smoothly over about one unit.
float PerlinNoise(float x, float y);

}  // namespace platform
