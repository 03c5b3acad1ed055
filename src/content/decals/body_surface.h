#pragma once
// Where each point of a lofted body's picture lies on the body. The loft's uvs run round each cross-section
// by its length (u, from the bottom's middle up the right side, over the top and down the left) and along
// the body from the tail to the nose (v), so a texel's place is found by walking the two sections around it.
// Pictures painted through this map sit on the body without stretching, whatever its shape.

#include <glm/glm.hpp>

#include <vector>

#include "content/kit/mesh/loft.h"

namespace talvyn::content {

struct SurfacePoint {
  glm::vec3 position{0};  // m, car frame
  glm::vec3 normal{0};    // outward, unit (across and up only: the loft's sections stand square to z)
};

class BodySurface {
 public:
  explicit BodySurface(std::vector<kit::LoftSection> sections);

  // The point at texture coordinates (u, v), each 0..1.
  SurfacePoint At(float u, float v) const;
  float front() const { return sections_.back().z; }
  float rear() const { return sections_.front().z; }

 private:
  struct Ring {
    float z = 0;
    std::vector<glm::vec2> points;
    std::vector<float> share;  // of the way round at each point, 0 to 1 (the first point again at the end)
  };
  // The point and outward normal at `share` of the way round a ring.
  static std::pair<glm::vec2, glm::vec2> Round(const Ring& ring, float share);

  std::vector<kit::LoftSection> sections_;
  std::vector<Ring> rings_;
};

}  // namespace talvyn::content
