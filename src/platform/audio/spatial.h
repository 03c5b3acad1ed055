#pragma once
// How far and where a sound is heard: the gain of distance and the direction it is panned to.

#include <glm/glm.hpp>

namespace platform {

enum class Rolloff {
  kLogarithmic,  // full within the minimum distance, then falling as min / distance
  kLinear,       // full within the minimum distance, falling evenly to nothing at the maximum
};

struct Spatial {
  float blend = 0;          // 0: heard as it is, everywhere; 1: fully placed in the world
  float minDistance = 1;    // m
  float maxDistance = 500;  // m; beyond it the source is silent
  Rolloff rolloff = Rolloff::kLogarithmic;
};

// 0..1, blended towards 1 as the source is less positional.
float DistanceGain(float distance, const Spatial& spatial);

// Where a sound seems to come from, as a unit direction in the listener's frame (x right, y up, z forward):
// straight ahead for a sound that is not positional, or that sits on the listener.
glm::vec3 PanDirection(glm::vec3 offset_in_listener_frame, float blend);

}  // namespace platform
