#pragma once
// The world's lighting and fog, which every lit material sees.
#include "platform/math/color.h"

namespace platform {

enum class FogMode { kLinear, kExponential, kExponentialSquared };

struct RenderSettings {
  Color ambientLight{0.2f, 0.2f, 0.2f, 1};
  bool fog = false;
  FogMode fogMode = FogMode::kExponentialSquared;
  Color fogColor{0.5f, 0.5f, 0.5f, 1};
  float fogDensity = 0.01f;    // per m, for the exponential modes
  float fogStartDistance = 0;  // m, linear mode: no fog nearer than this
  float fogEndDistance = 300;  // m, linear mode: all fog beyond this
  // The colour that shadows on baked lighting take.
  Color shadowColor{0, 0, 0, 1};
  // The sun's shadows reach this far from the camera.
  float shadowDistance = 60;  // m
  // How many spot and point lights a picture may add at most; 0 lights by the sun and ambient alone.
  int pixelLightCount = 4;
};

// How much of an object's own colour is left at `distance` m: 1 near, towards 0 far. The shaders use
// the same formulas.
float FogFactor(const RenderSettings& settings, float distance);

}  // namespace platform
