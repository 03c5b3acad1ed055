#pragma once
// Small pieces the fittings and the cabin are put together from: rounded blocks and discs placed by matrix.

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "content/kit/mesh/body_loft.h"
#include "content/kit/mesh/primitives.h"
#include "platform/math/rotation.h"
#include "platform/math/vector.h"

namespace talvyn::content::parts {

inline glm::mat4 At(const glm::vec3& centre) { return glm::translate(glm::mat4(1.0f), centre); }
inline glm::mat4 Turned(const glm::vec3& centre, float degrees, const glm::vec3& axis) {
  return At(centre) * glm::mat4_cast(platform::AngleAxis(degrees, axis));
}

// A box of `size` (m) rounded by `rounding` of its smallest side, into submesh `material`.
inline void Block(kit::MeshData& mesh, const glm::vec3& size, const glm::mat4& place, int material,
                  float rounding = 0.3f) {
  constexpr float kThinPart = 0.03f;  // m: thinner parts round their edges in one step, nobody sees more
  const float smallest = std::min({size.x, size.y, size.z});
  const int steps = smallest < kThinPart ? 1 : 3;
  kit::Append(mesh, kit::Transformed(kit::RoundedBox(size, rounding * smallest, steps), place), material);
}
inline void Block(kit::MeshData& mesh, const glm::vec3& size, const glm::vec3& centre, int material,
                  float rounding = 0.3f) {
  Block(mesh, size, At(centre), material, rounding);
}

// A round lens, ring or pipe facing along z.
inline void Disc(kit::MeshData& mesh, float radius, float depth, const glm::mat4& place, int material,
                 int segments = 20) {
  kit::Append(mesh,
              kit::Transformed(kit::Cylinder(radius, depth, segments),
                               place * glm::mat4_cast(platform::AngleAxis(90.0f, platform::kRight))),
              material);
}

}  // namespace talvyn::content::parts
