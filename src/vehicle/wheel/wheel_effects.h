#pragma once
// What a wheel needs of the scene's skid-mark mesh.

#include <glm/glm.hpp>

namespace talvyn {

class SkidMarkLayer {
 public:
  virtual ~SkidMarkLayer() = default;
  // Width of the next marks, m.
  virtual void SetMarkWidth(float width) = 0;
  // Adds a section joined to `lastIndex` (−1 starts a new trail); returns the new section's index.
  virtual int AddSkidMark(glm::vec3 point, glm::vec3 normal, float intensity, int lastIndex) = 0;
};

}  // namespace talvyn
