#pragma once
// The six planes of a view-projection, normals inwards, for culling boxes.
#include <glm/glm.hpp>

#include <array>

namespace platform {

struct Bounds;

class Frustum {
 public:
  explicit Frustum(const glm::mat4& view_projection);
  bool Intersects(const Bounds& bounds) const;

 private:
  std::array<glm::vec4, 6> planes_;
};

}  // namespace platform
