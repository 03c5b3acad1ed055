#pragma once
// What a wheel needs of the scene's skid-mark mesh.

#include <glm/glm.hpp>

namespace talvyn {

class SkidMarkLayer {
 public:
  virtual ~SkidMarkLayer() = default;
  // Adds a section joined to `lastIndex` (−1 starts a new trail); returns the new section's number, to be
  // passed back with the wheel's next section, or −1 when nothing was added.
  virtual int AddSkidMark(glm::vec3 pos, glm::vec3 normal, float intensity, int lastIndex) = 0;

  float markWidth = 0.275f;  // m, of the next section; each wheel writes its tyre width just before adding one
};

}  // namespace talvyn
