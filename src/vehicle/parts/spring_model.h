#pragma once
// A coil spring that stands on its lower joint and stretches up to its upper one.

#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Transform;
}

namespace talvyn {

class SpringModel : public platform::Component {
 public:
  void Start() override;
  void Update() override;

  platform::Handle<platform::Transform> jointDown, jointUp;
  platform::Handle<platform::Transform> tr;
  glm::vec3 startScale{1};
  float model_default_height = 1;    // m, the drawn spring's height in the world when it starts
  float actual_joints_distance = 0;  // m
};

}  // namespace talvyn
