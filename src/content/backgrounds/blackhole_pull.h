#pragma once
// The black hole as a body in the world of its map: the point it pulls from, the glow round it that burns
// brighter and whiter as a car comes nearer, and the moon that hangs opposite it while the car keeps its
// distance.

#include <glm/glm.hpp>

namespace platform {
class Object;
}

namespace talvyn::content::backgrounds {

// `hole` is the way from the deck's middle to the hole in the sky (unit).
void AddBlackHolePull(platform::Object& root, glm::vec3 hole);

}  // namespace talvyn::content::backgrounds
