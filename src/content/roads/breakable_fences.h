#pragma once
// Wooden fences whose pieces a car knocks loose: each piece stands as a solid until something heavy enough
// hits it, and then falls and tumbles on its own.

#include <glm/glm.hpp>

namespace platform {
class Object;
class World;
}  // namespace platform

namespace talvyn::content {

struct Highway;

inline constexpr float kFencePieceLength = 2.5f;  // m

// One piece with its base's middle at `base`, running along `yaw` degrees about the vertical (0: along +x).
platform::Object& AddFencePiece(platform::World& world, glm::vec3 base, float yaw, platform::Object& parent);
// Pieces end to end on the land from `from` to `to` (x, z), leaving out piece `gap` (a gate) if it is set.
void AddFenceRun(platform::World& world, const Highway& highway, glm::vec2 from, glm::vec2 to, platform::Object& parent,
                 int gap = -1);

}  // namespace talvyn::content
