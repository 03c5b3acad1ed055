#pragma once
// Waves rolling in to a beach: bands of foam that slide over the water towards the waterline, fading in as they
// come and out, with their hiss, as they reach it.

#include <glm/glm.hpp>

#include <span>

namespace platform {
class Object;
}

namespace talvyn::content {

struct ShoreSpot {
  glm::vec3 at{0};           // on the waterline, at the water's height (m, in the parent's axes)
  glm::vec2 seaward{-1, 0};  // x, z: the way out to sea (unit)
};

// One wave at each spot, under `parent`.
void AddShoreWaves(platform::Object& parent, std::span<const ShoreSpot> spots);

}  // namespace talvyn::content
