#pragma once
// A position and rotation in the world.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

struct BodyPose {
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};

  friend bool operator==(const BodyPose&, const BodyPose&) = default;
};

}  // namespace platform
